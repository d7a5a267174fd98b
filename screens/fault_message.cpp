#include "fault_message.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

namespace otcalc {

QString faultPhrase(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return QCoreApplication::translate("otcalc::FaultMessage", "Деление на ноль");
    case FaultKind::Overflow:
        return QCoreApplication::translate("otcalc::FaultMessage", "Переполнение");
    case FaultKind::InvalidOperation:
        break;
    }
    return QCoreApplication::translate("otcalc::FaultMessage", "Недопустимая операция");
}

void showFaultMessage(QWidget* parent, const Fault& fault)
{
    QMessageBox::critical(parent, QCoreApplication::translate("otcalc::FaultMessage", "Ошибка вычисления"),
                          faultPhrase(fault.kind));
}

}  // namespace otcalc
