#pragma once

#include "engine/fault.h"

class QWidget;

namespace otcalc {

// The one place that tells the user about an arithmetic fault: a modal
// message naming the kind of error. The program goes on afterwards.
void showFaultMessage(QWidget* parent, const Fault& fault);

}  // namespace otcalc
