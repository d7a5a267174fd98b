#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace otcalc {

// Form5, "Внимание !": the chosen core is too small for the allowed induction.
class CoreNotice : public QWidget {
    Q_OBJECT
public:
    explicit CoreNotice(QWidget* parent = nullptr);

    // What loading the window does: writes the sentence into Label1, which is
    // empty in the layout.
    void runLoadAction();

    QPushButton* okButton() const { return ok_; }  // Command1 "O'K"

signals:
    // The close box was used; the window itself stays as it is.
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* sentence_;
    QPushButton* ok_;
};

}  // namespace otcalc
