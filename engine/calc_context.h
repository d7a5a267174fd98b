#pragma once

#include "design_record.h"
#include "design_view.h"
#include "fault.h"

#include <string>
#include <string_view>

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

    std::string text(ControlRef control);
    void setText(ControlRef control, std::string_view text);
    void showDissipationNotice(std::string_view dissipationText);
    Outcome moveToTransformerScreen();
    void showCoreNoticeAndHideTransformerScreen();

    // Display forms of a value, each passing through RoundCell.
    Outcome showTenths(ControlRef label, float value);
    Outcome showTenThousandths(ControlRef label, float value);
    Outcome showThousandths(ControlRef label, float value);
    void showAsStored(ControlRef control, float value);

    // Writes a number's text into a box and replaces its commas by points, so
    // that the box reads back as the same number under any locale.
    void writeNumberWithPoint(ControlRef box, float value);

private:
    DesignRecord& record_;
    DesignView& view_;
    std::string separator_;
};

}  // namespace otcalc
