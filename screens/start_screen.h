#pragma once

#include <QWidget>

class QPushButton;

namespace otcalc {

class GridCharacteristicPicture;

// Form1, the start screen: the program's title and a hint on finding the grid
// bias from the grid characteristic, with "OK" to go on.
class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }  // Press "OK"

signals:
    // The close box was used; the window itself stays as it is.
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    GridCharacteristicPicture* picture_;
    QPushButton* ok_;
    bool placed_ = false;
};

}  // namespace otcalc
