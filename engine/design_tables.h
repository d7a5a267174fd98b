#pragma once

#include "design_record.h"

namespace otcalc {

// Efficiency of the output transformer chosen by the anode AC power of the
// whole stage, in watts. Writes Eta.
void EtaFromPower(DesignRecord& record, const float& power);

// Allowed induction in the core, in gauss, chosen by the output power in
// watts. Writes Bmax.
void BmaxFromPower(DesignRecord& record, const float& power);

}  // namespace otcalc
