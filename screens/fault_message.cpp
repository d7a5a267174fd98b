#include "fault_message.h"

#include <QMessageBox>
#include <QString>

namespace otcalc {

void showFaultMessage(QWidget* parent, const Fault& fault)
{
    const std::string_view phrase = faultPhrase(fault.kind);
    QMessageBox::critical(parent, QStringLiteral("Ошибка вычисления"),
                          QString::fromUtf8(phrase.data(), static_cast<qsizetype>(phrase.size())));
}

}  // namespace otcalc
