#include "fault.h"

namespace otcalc {

std::string_view faultPhrase(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return "Деление на ноль";
    case FaultKind::Overflow:
        return "Переполнение";
    case FaultKind::InvalidOperation:
        return "Недопустимая операция";
    }
    return "Недопустимая операция";
}

}  // namespace otcalc
