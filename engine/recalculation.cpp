#include "calculations.h"
#include "float_model.h"
#include "numeric_rules.h"
#include "transformer_formulas.h"

namespace otcalc {

Outcome RunRecalculation(CalcContext& context)
{
    DesignRecord& r = context.record();
    clearFpFlags();

    // Reading the induction box clears the flags, so an overflow of Eta is
    // forgotten here and surfaces through Pout instead.
    StoreParsed(r.Eta, context.text(Entry::Efficiency));
    StoreParsed(r.Bmax, context.text(Entry::AllowedInduction));

    OTCALC_TRY(ComputeOutputPower(context));
    OTCALC_TRY(ComputeRatiosAndResistances(context));
    return ComputePrimaryInductance(context);
}

}  // namespace otcalc
