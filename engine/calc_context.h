#pragma once

#include <string>
#include <string_view>

#include "design_record.h"
#include "design_view.h"
#include "fault.h"

namespace otcalc {

// What every calculation works with: the record, the windows and the user's
// decimal separator. Every call into the windows clears the three fault
// flags, as the window system does after each call into a window or a
// control; that is what makes an unchecked overflow sometimes reported by the
// next check and sometimes forgotten.
class CalcContext {
public:
    CalcContext(DesignRecord& record, DesignView& view, std::string decimalSeparator);

    DesignRecord& record() { return record_; }
    const std::string& decimalSeparator() const { return separator_; }

    std::string text(Entry entry);
    void setText(Entry entry, std::string_view text);
    void setText(Display display, std::string_view text);
    void showCorePrompt();
    void showDissipationNotice(std::string_view dissipationText);
    Outcome moveToTransformerScreen();
    void showCoreNoticeAndHideTransformerScreen();

    // Display forms of a value, each passing through RoundCell.
    // The half-primary turns box is filled like a value label, so each
    // works on a display and on an entry alike.
    template <typename Target>
    Outcome showTenths(Target target, float value);
    Outcome showTenThousandths(Display display, float value);
    Outcome showThousandths(Display display, float value);
    void showAsStored(Display display, float value);

    // Writes a number's text into a box and replaces its decimal separator
    // (and any comma) by a point, so that the box reads back as the same
    // number under any locale.
    void writeNumberWithPoint(Entry box, float value);

private:
    // Rounds `value` to tenths through RoundCell and gives its text.
    Outcome tenthsText(float value, std::string& text);

    DesignRecord& record_;
    DesignView& view_;
    std::string separator_;
};

template <typename Target>
Outcome CalcContext::showTenths(Target target, float value)
{
    std::string shown;
    OTCALC_TRY(tenthsText(value, shown));
    setText(target, shown);
    return std::nullopt;
}

}  // namespace otcalc
