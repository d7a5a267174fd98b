#pragma once

#include "calc_context.h"
#include "fault.h"

namespace otcalc {

// Each calculation runs its steps in order, storing every result into the
// record as a 32-bit float before the next step reads it. A fault stops it
// where it occurs and comes back as the outcome; what was stored or shown
// before stays as it is.

// "Рассчитать" on the input screen: the stage for one valve, the anode
// dissipation check, then the dissipation notice or the transformer screen.
Outcome RunAmplifierStage(CalcContext& context);

// The load action of the transformer screen.
Outcome RunTransformerFirstPass(CalcContext& context);

// "Дальше" on the transformer screen: the core check, the primary EMF and
// turns, then the windings.
Outcome RunCoreCheck(CalcContext& context);

// The windings from the primary turns in the record.
Outcome CalcWindings(CalcContext& context);

// The lower "Пересчитать": the windings from the half-primary turns typed in
// the turns box.
Outcome RunWindingsFromTurnsBox(CalcContext& context);

// The upper "Пересчитать": the first-pass quantities that depend on the
// efficiency, with the efficiency and the allowed induction from their boxes.
Outcome RunRecalculation(CalcContext& context);

}  // namespace otcalc
