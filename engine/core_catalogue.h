#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace otcalc {

// One standard shell core of stamped plates, as numbers. The same thirty
// rows the core table page prints, in the same order (smallest core first).
struct ShellCore {
    std::string_view type;  // UTF-8 "УШ a×c": centre-limb width a, stack thickness c, mm
    double section;         // active cross-section of the centre limb, cm²
    double windowArea;      // b × h, cm²
    double windowWidth;     // b, mm
    double windowHeight;    // h, mm
    double plateWidth;      // L, mm
    double plateHeight;     // H, mm
    double magneticPath;    // mean length of the magnetic path, cm
    double meanTurn;        // mean length of a turn of the windings, cm
};

// The thirty rows, ten plate sizes in three stack thicknesses each.
std::span<const ShellCore> shellCores();

// `value` written with a decimal point, never an exponent, in the fewest
// digits that ParseNumber reads back to the same 32-bit float ("9.12" for
// 9.12, "22" for 22.0): what a core box receives when a row is picked.
// Independent of the C library's locale. A non-finite value gives "".
std::string pointText(double value);

// Whether the row `row` has at least the required active cross-section,
// compared as the 32-bit values the design record holds. False for a row
// beyond the table or a required section that is not a number.
bool isSufficient(std::size_t row, double requiredSection);

// The row with the smallest section among the sufficient ones (the first of
// equal sections in table order); none when even the largest is too small.
std::optional<std::size_t> smallestSufficientCore(double requiredSection);

}  // namespace otcalc
