#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace otcalc {

// Form3, "Ошибка !": the anode dissipation of one valve exceeds the allowed
// one. Three centred lines read as one sentence, the middle one carrying the
// dissipation; "Назад" returns to the input, "Дальше" goes on regardless.
class DissipationNotice : public QWidget {
    Q_OBJECT
public:
    explicit DissipationNotice(QWidget* parent = nullptr);

    // Writes the dissipation into the middle line (Label2).
    void setDissipationText(const QString& text);

    QPushButton* backButton() const { return back_; }  // Command1 "Назад"
    QPushButton* nextButton() const { return next_; }  // Command2 "Дальше"

signals:
    // The close box was used; the window itself stays as it is.
    void closeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* dissipation_;
    QPushButton* back_;
    QPushButton* next_;
    bool placed_ = false;
};

}  // namespace otcalc
