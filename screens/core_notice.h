#pragma once

#include "form_window.h"

class QLabel;
class QPushButton;

namespace otcalc {

// Form5, "Внимание !": the chosen core is too small for the allowed induction.
class CoreNotice : public FormWindow {
    Q_OBJECT
public:
    explicit CoreNotice(QWidget* parent = nullptr);

    // What loading the window does: writes the sentence into Label1, which is
    // empty in the layout.
    void runLoadAction();

    QPushButton* okButton() const { return ok_; }  // Command1 "O'K"

private:
    QLabel* sentence_;
    QPushButton* ok_;
};

}  // namespace otcalc
