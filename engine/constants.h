#pragma once

namespace otcalc::constants {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kPiSquared = 9.86960440108935861883;
inline constexpr double kTwoPi = 6.28318530717958647692;

}  // namespace otcalc::constants
