#pragma once

#include "form_window.h"

class QLabel;
class QPushButton;

namespace otcalc {

// Form3, "Ошибка !": the anode dissipation of one valve exceeds the allowed
// one. Three centred lines read as one sentence, the middle one carrying the
// dissipation; "Назад" returns to the input, "Дальше" goes on regardless.
class DissipationNotice : public FormWindow {
    Q_OBJECT
public:
    explicit DissipationNotice(QWidget* parent = nullptr);

    // Writes the dissipation into the middle line (Label2).
    void setDissipationText(const QString& text);

    QPushButton* backButton() const { return back_; }  // Command1 "Назад"
    QPushButton* nextButton() const { return next_; }  // Command2 "Дальше"

private:
    QLabel* dissipation_;
    QPushButton* back_;
    QPushButton* next_;
};

}  // namespace otcalc
