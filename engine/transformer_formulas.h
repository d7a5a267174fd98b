#pragma once

#include "calc_context.h"
#include "fault.h"

namespace otcalc {

// The steps that the first pass and the recalculation share, with the same
// formulas and displays; only where Eta comes from differs.

// Pout from Eta and the whole-stage Pac, shown in tenths.
Outcome ComputeOutputPower(CalcContext& context);

// Both transformation ratios, the winding resistances and the equivalent
// generator resistance, each shown in its display form.
Outcome ComputeRatiosAndResistances(CalcContext& context);

// The required primary inductance from Reg and FnK, shown in tenths.
Outcome ComputePrimaryInductance(CalcContext& context);

}  // namespace otcalc
