#pragma once

// The numbers of the design formulas, each with the precision its formula
// takes it in (a float constant enters as a 32-bit value, a double one as a
// 64-bit value): changing a type changes results.
namespace otcalc::constants {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kPiSquared = 9.86960440108935861883;
inline constexpr double kTwoPi = 6.28318530717958647692;

// mA in one ampere (and mW in one watt).
inline constexpr float kMilliPerUnit = 1000.0f;
// Iam (mA) × swing (V) ÷ 2000 = the AC power of a sine in W: half the
// product of the peaks, milliamperes to amperes.
inline constexpr float kPeakProductToWatts = 2000.0f;
// 2/π: the anode-voltage utilisation at which a class-B valve dissipates
// most; above it the dissipation is taken at its largest.
inline constexpr float kWorstUtilisation = 0.637f;
// Percent in one.
inline constexpr float kPercent = 100.0f;
// dB per decade of a voltage ratio.
inline constexpr float kDecibelsPerDecade = 20.0f;
// cm² of required core cross-section per (W ÷ Hz) of output power over the
// lowest frequency.
inline constexpr float kCoreSectionPerWattPerHertz = 15.0f;

// Shares of the transformer's copper losses taken by the primary and by the
// secondary.
inline constexpr double kPrimaryCopperShare = 0.586;
inline constexpr double kSecondaryCopperShare = 0.414;

// 1/√2, added to the efficiency in both estimates of the core induction.
inline constexpr double kInductionEtaOffset = 0.707;
// Gs·cm²·Hz: factor of the core check's first induction estimate.
inline constexpr double kCoreCheckInductionFactor = 42100.0;
// Gs·cm²·Hz per √(Ω·W): factor of the induction at the turns used.
inline constexpr double kWindingsInductionFactor = 13200000.0;

// The EMF of a sine flux, E = 4.44 · f · W · Φ (4.44 = 2π/√2).
inline constexpr double kSineEmfFactor = 4.44;
// Maxwells in one weber: Φ in gauss × cm² against E in volts.
inline constexpr double kMaxwellsPerWeber = 1e8;

// mm² per (cm × Ω⁻¹) of copper wire: d² = 4ρ · W · Lw ÷ (100π · R) with
// ρ = 0.0175 Ω·mm²/m and the turn length Lw in cm.
inline constexpr double kWireSectionFactor = 0.000223;

}  // namespace otcalc::constants
