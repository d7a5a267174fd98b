#include "calc_context.h"

#include "float_model.h"
#include "numeric_rules.h"

#include <utility>

namespace otcalc {

CalcContext::CalcContext(DesignRecord& record, DesignView& view, std::string decimalSeparator)
    : record_(record), view_(view), separator_(std::move(decimalSeparator))
{
}

std::string CalcContext::text(ControlRef control)
{
    std::string result = view_.text(control);
    clearFpFlags();
    return result;
}

void CalcContext::setText(ControlRef control, std::string_view text)
{
    view_.setText(control, text);
    clearFpFlags();
}

void CalcContext::showDissipationNotice(std::string_view dissipationText)
{
    view_.showDissipationNotice(dissipationText);
    clearFpFlags();
}

Outcome CalcContext::moveToTransformerScreen()
{
    Outcome outcome = view_.moveToTransformerScreen();
    clearFpFlags();
    return outcome;
}

void CalcContext::showCoreNoticeAndHideTransformerScreen()
{
    view_.showCoreNoticeAndHideTransformerScreen();
    clearFpFlags();
}

Outcome CalcContext::showTenths(ControlRef label, float value)
{
    record_.RoundCell = value;
    OTCALC_TRY(RoundTenths(record_.RoundCell));
    setText(label, NumberText(record_.RoundCell, separator_));
    return std::nullopt;
}

Outcome CalcContext::showTenThousandths(ControlRef label, float value)
{
    record_.RoundCell = toFloat(Num(value) * Num(1000.0f));
    OTCALC_TRY(faultCheck(label.control));
    OTCALC_TRY(RoundTenths(record_.RoundCell));
    const float shown = toFloat(Num(record_.RoundCell) / Num(1000.0f));
    OTCALC_TRY(faultCheck(label.control));
    setText(label, NumberText(shown, separator_));
    return std::nullopt;
}

Outcome CalcContext::showThousandths(ControlRef label, float value)
{
    record_.RoundCell = value;
    OTCALC_TRY(CutThousandths(record_.RoundCell));
    setText(label, NumberText(record_.RoundCell, separator_));
    return std::nullopt;
}

void CalcContext::showAsStored(ControlRef control, float value)
{
    setText(control, NumberText(value, separator_));
}

void CalcContext::writeNumberWithPoint(ControlRef box, float value)
{
    setText(box, NumberText(value, separator_));
    setText(box, CommaToPoint(text(box)));
}

}  // namespace otcalc
