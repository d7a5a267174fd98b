#include "winding_plan.h"

#include <cmath>

namespace otcalc {

namespace {

// A quotient that is a whole number in decimal (44 mm / 0.44 mm) may land a
// hair beside it in binary; the layer counts must not lose or gain a turn
// or a layer for that.
constexpr double kWholeSlack = 1e-9;

// No real winding has a billion turns; the bound keeps the counts exact.
constexpr double kMostTurns = 1e9;

bool positiveFinite(double x)
{
    return std::isfinite(x) && x > 0.0;
}

bool thickness(double x)
{
    return std::isfinite(x) && x >= 0.0;
}

}  // namespace

PlanOutcome planWindings(std::span<const WindingToWind> windings, double width, double height,
                         const BobbinAssumptions& a)
{
    using Kind = PlanError::Kind;
    if (!thickness(a.cheek) || !thickness(a.tube) || !thickness(a.interlayer) || !thickness(a.interwinding) ||
        !positiveFinite(a.buildFactor))
        return PlanError{Kind::BadAssumptions};
    const double usableHeight = height - 2.0 * a.cheek;
    const double usableWidth = width - a.tube;
    if (!positiveFinite(width) || !positiveFinite(height) || !(usableWidth > 0.0) || !(usableHeight > 0.0))
        return PlanError{Kind::BadWindow};
    WindingPlan plan{{}, 0.0, 0.0, 0.0, false};
    for (std::size_t i = 0; i < windings.size(); ++i) {
        const WindingToWind& w = windings[i];
        if (!positiveFinite(w.turns) || w.turns > kMostTurns || !positiveFinite(w.wireDiameter))
            return PlanError{Kind::BadWinding, i};
        const double perLayer = std::floor(usableHeight / w.wireDiameter + kWholeSlack);
        if (!(perLayer >= 1.0)) return PlanError{Kind::WireTooThick, i};
        if (perLayer > kMostTurns)  // a wire thinner than any made
            return PlanError{Kind::BadWinding, i};
        const double layers = std::ceil(w.turns / perLayer - kWholeSlack);
        // Paper between the layers, none under the first or over the last:
        // that is the interwinding insulation's place.
        const double buildUp = layers * w.wireDiameter * a.buildFactor + (layers - 1.0) * a.interlayer;
        plan.windings.push_back({static_cast<long long>(perLayer), static_cast<long long>(layers), buildUp});
        plan.buildUp += buildUp + a.interwinding;
    }
    plan.fillPercent = plan.buildUp / usableWidth * 100.0;
    plan.marginMm = usableWidth - plan.buildUp;
    plan.fits = plan.marginMm >= 0.0;
    return plan;
}

}  // namespace otcalc
