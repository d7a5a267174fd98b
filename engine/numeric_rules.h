#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fault.h"

namespace otcalc {

// Text of a box to a number: blanks, tabs and line feeds are dropped, then the
// longest leading decimal number is read with a point as the only separator;
// no digit gives 0. A value beyond the double range gives an infinity and
// raises the overflow flag. Independent of the C library's locale.
double ParseNumber(std::string_view text);

// What ParseNumber makes of a text, and whether it read the whole of it,
// blanks aside: "12,5" gives 12 and is not read whole; empty text gives 0 and
// is. A point that ends the text counts as read ("5." is 5). Leaves the fault
// flags as they were.
struct Reading {
    double value = 0.0;
    bool whole = true;
};
Reading ReadNumber(std::string_view text);

// ParseNumber rounded to the nearest integer, halves to even; a result outside
// the 16-bit range is an overflow fault and leaves `count` unchanged.
Outcome ParseCount(std::string_view text, std::int16_t& count);

// Stores a parsed value into a 32-bit field, rounding to nearest; a value
// beyond the 32-bit range becomes an infinity and raises the overflow flag,
// which the store does not test.
void StoreParsed(float& field, std::string_view text);

// A 32-bit value as text: 7 significant digits, trailing fraction zeros
// dropped, `decimalSeparator` between the integer and the fraction, exponent
// form ("1,234568E+08") when the integer part needs more than 7 digits or the
// magnitude is below 0.0001... (1E-05 and smaller). Infinities and NaN read
// "inf", "-inf" and "nan".
std::string NumberText(float value, std::string_view decimalSeparator);

// Rounds the cell to tenths in place, in 32-bit arithmetic: the hundredths
// digit decides, and a digit of 5 goes down.
Outcome RoundTenths(float& cell);

// Cuts the cell to thousandths in place, towards minus infinity.
Outcome CutThousandths(float& cell);

// Every comma of `text` replaced by a point.
std::string CommaToPoint(std::string text);

// CommaToPoint, and every occurrence of `decimalSeparator` (UTF-8, such as the
// Arabic "٫") replaced by a point too: what the program writes into a box with
// the user's separator reads back as the same number.
std::string SeparatorToPoint(std::string text, std::string_view decimalSeparator);

}  // namespace otcalc
