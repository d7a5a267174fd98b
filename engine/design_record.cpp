#include "design_record.h"

namespace otcalc {

#define OTCALC_FLOAT_FIELD(name) FloatField{#name, &DesignRecord::name},
#define OTCALC_SKIP_COUNT(name)
const std::array<FloatField, kFloatFieldCount> kFloatFields = {
    {OTCALC_DESIGN_RECORD_FIELDS(OTCALC_FLOAT_FIELD, OTCALC_SKIP_COUNT)}};
#undef OTCALC_FLOAT_FIELD
#undef OTCALC_SKIP_COUNT

}  // namespace otcalc
