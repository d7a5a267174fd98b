#pragma once

#include <QWidget>

class QPushButton;

namespace otcalc {

class CoreTablePicture;

// Form6, "Таблица": the reference table of standard shell cores, and a button
// that hides it again.
class CoreTableScreen : public QWidget {
    Q_OBJECT
public:
    explicit CoreTableScreen(QWidget* parent = nullptr);

    QPushButton* hideButton() const { return hide_; }  // Command1 "Скрыть"

signals:
    // The close box was used; the window itself stays as it is.
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CoreTablePicture* table_;
    QPushButton* hide_;
};

}  // namespace otcalc
