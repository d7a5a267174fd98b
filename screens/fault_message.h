#pragma once

#include <QString>

#include "engine/design_record.h"
#include "engine/fault.h"

class QWidget;

namespace otcalc {

// The phrase that names the kind of an arithmetic fault to the user.
QString faultPhrase(FaultKind kind);

// The line under the phrase: where the fault arose and what to check, in the
// user's terms, from the step that faulted and the values in the record
// («При расчёте Ri: I2 − I1 = 0. Проверьте I1 и I2.»). On the form as it
// opens, with nothing typed, it lists the empty boxes instead.
QString faultDetail(const Fault& fault, const DesignRecord& record);

// The text of the message: the phrase, then the detail on a line of its own.
QString faultMessageText(const Fault& fault, const DesignRecord& record);

// The one place that tells the user about an arithmetic fault: a modal
// message naming the kind of error and where it arose, wide enough for its
// title. The program goes on afterwards.
void showFaultMessage(QWidget* parent, const Fault& fault, const DesignRecord& record);

}  // namespace otcalc
