#pragma once

// What every fuzz target shares: failing a property, and an independent
// reading of a number's text.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace otcalc::fuzz {

// Stops the run on a violated property, so that libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "property violated for \"%.*s\": %s\n", static_cast<int>(text.size()), text.data(),
                 what.c_str());
    std::abort();
}

// The longest leading decimal number of `text` after dropping blanks, tabs
// and line feeds: [sign] digits [. digits] [(e|E) [sign] digits], either digit
// group around the point possibly empty but not both. Empty when there is
// no digit.
inline std::string leadingNumber(std::string_view text)
{
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    }
    const auto digitsAt = [&](std::size_t i) {
        std::size_t j = i;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        return j - i;
    };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissaDigits = digitsAt(i);
    i += mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fraction = digitsAt(i + 1);
        mantissaDigits += fraction;
        i += 1 + fraction;
    }
    if (mantissaDigits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (const std::size_t exponentDigits = digitsAt(j); exponentDigits > 0) i = j + exponentDigits;
    }
    return s.substr(0, i);
}

// The value of that number: the C library's own conversion in the "C"
// locale (the fuzzer never sets another), correctly rounded, an infinity
// beyond the double range; 0 without a digit.
inline double referenceReading(std::string_view text)
{
    const std::string number = leadingNumber(text);
    if (number.empty()) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace otcalc::fuzz
