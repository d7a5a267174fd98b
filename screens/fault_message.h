#pragma once

#include "engine/fault.h"

#include <QString>

class QWidget;

namespace otcalc {

// The phrase that names the kind of an arithmetic fault to the user.
QString faultPhrase(FaultKind kind);

// The one place that tells the user about an arithmetic fault: a modal
// message naming the kind of error. The program goes on afterwards.
void showFaultMessage(QWidget* parent, const Fault& fault);

}  // namespace otcalc
