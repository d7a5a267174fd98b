#include "design_tables.h"

namespace otcalc {

// Each rung includes its lower bound and excludes its upper one; the power is
// compared exactly, as the stored 32-bit value.
void EtaFromPower(DesignRecord& record, const float& power)
{
    const double p = power;
    if (p < 10.0)
        record.Eta = 0.8f;
    else if (p < 30.0)
        record.Eta = 0.85f;
    else if (p < 50.0)
        record.Eta = 0.9f;
    else if (p < 100.0)
        record.Eta = 0.93f;
    else
        record.Eta = 0.96f;
}

void BmaxFromPower(DesignRecord& record, const float& power)
{
    const double p = power;
    if (p < 3.0)
        record.Bmax = 4000.0f;
    else if (p < 10.0)
        record.Bmax = 5000.0f;
    else if (p < 30.0)
        record.Bmax = 6000.0f;
    else if (p < 100.0)
        record.Bmax = 7000.0f;
    else if (p < 300.0)
        record.Bmax = 8000.0f;
    else if (p < 1000.0)
        record.Bmax = 9000.0f;
    else if (p < 3000.0)
        record.Bmax = 10000.0f;
    else if (p == 3000.0)
        record.Bmax = 11000.0f;  // a single point, not a band
    else
        record.Bmax = 12000.0f;
}

}  // namespace otcalc
