#include "winding_currents.h"

#include <algorithm>
#include <cmath>

namespace otcalc {

namespace {

bool positiveFinite(double x)
{
    return std::isfinite(x) && x > 0.0;
}

}  // namespace

std::optional<WindingCurrents> windingCurrents(double pout, double eta, double raa, double rn1, double rn2)
{
    if (!positiveFinite(pout) || !positiveFinite(eta) || eta > 1.0 || !positiveFinite(raa) ||
        !positiveFinite(rn1) || !positiveFinite(rn2))
        return std::nullopt;
    const WindingCurrents currents{std::sqrt(2.0 * pout / (eta * raa)), std::sqrt(pout / std::min(rn1, rn2)),
                                   std::sqrt(pout / rn2)};
    if (!std::isfinite(currents.halfPrimary) || !std::isfinite(currents.secondaryA)) return std::nullopt;
    return currents;
}

}  // namespace otcalc
