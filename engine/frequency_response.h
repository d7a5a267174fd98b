#pragma once

#include <optional>
#include <vector>

namespace otcalc {

// The low-frequency end of the output stage: the equivalent generator
// resistance Reg (ohm) of one arm driving the primary inductance L1 (H).
struct PrimaryCircuit {
    double reg;
    double l1;
};

// The frequency, Hz, at which the reactance 2π·f·L1 equals 4·Reg: there the
// gain is down by 3 dB. None unless Reg and L1 are positive numbers.
std::optional<double> cornerFrequency(const PrimaryCircuit& circuit);

// The gain drop in dB at `frequency` Hz: 10·log10(1 + (4·Reg / (2π·f·L1))²),
// positive below the passband. None for a frequency that is not a positive
// number, a circuit without a corner frequency, or a drop beyond any number.
std::optional<double> gainDrop(const PrimaryCircuit& circuit, double frequency);

// The frequency, Hz, at which the drop is `dropDb`: the inverse of gainDrop.
// None for a drop that is not a positive number (the drop reaches 0 dB only
// at infinite frequency) or a circuit without a corner frequency.
std::optional<double> frequencyForDrop(const PrimaryCircuit& circuit, double dropDb);

struct ResponsePoint {
    double frequency;  // Hz
    double dropDb;
};

// `points` points evenly spaced on a log axis from Fn/10 to 10·Fn, both
// ends included exactly, for drawing the curve. Empty for fewer than two
// points, an Fn that is not a positive number, a circuit without a corner
// frequency, or a drop beyond any number on the axis.
std::vector<ResponsePoint> sampleResponse(const PrimaryCircuit& circuit, double fn, int points);

}  // namespace otcalc
