// NumberText under a comma and under a point: the text reads back (the
// separator turned into a point) to the value rounded to 7 significant
// digits, has the documented shape (no thousands separator, no blank, no
// plus before the number, trailing fraction zeros dropped, a single 0 before
// the separator below 1, exponent form outside 0.0001 to 9999999.5) and no
// other character.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/numeric_rules.h"
#include "fuzz_support.h"

namespace {

using otcalc::fuzz::fail;

// The double nearest to the value rounded to 7 significant digits.
double sevenDigitReference(float value)
{
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                       std::chars_format::scientific, 6);
    double back = 0;
    std::from_chars(buffer, written.ptr, back, std::chars_format::scientific);
    return back;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void checkText(float value, char separator)
{
    const std::string text = otcalc::NumberText(value, std::string_view(&separator, 1));
    if (std::isnan(value)) {
        if (text != "nan") fail(text, "NaN");
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-inf" : "inf")) fail(text, "an infinity");
        return;
    }

    // -?D+(,D*[1-9])?(E[+-]DD+)?
    std::size_t i = 0;
    const bool minus = !text.empty() && text[0] == '-';
    i += minus ? 1 : 0;
    const std::size_t integerStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0) fail(text, "no integer digit");
    if (integerDigits > 1 && text[integerStart] == '0') fail(text, "a leading zero");
    if (i < text.size() && text[i] == separator) {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == fractionStart || text[i - 1] == '0') fail(text, "an empty fraction or a trailing zero");
    }
    bool exponentForm = false;
    if (i < text.size() && text[i] == 'E') {
        exponentForm = true;
        ++i;
        if (i == text.size() || (text[i] != '+' && text[i] != '-')) fail(text, "no exponent sign");
        const std::size_t exponentStart = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i - exponentStart < 2) fail(text, "fewer than two exponent digits");
    }
    if (i != text.size()) fail(text, "a character out of place");

    if (minus != (value < 0)) fail(text, "the minus does not match the sign");
    const double expected = sevenDigitReference(value);
    const double magnitude = std::fabs(expected);
    if (exponentForm != (magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e7)))
        fail(text, "fixed or exponent form at the wrong magnitude");
    if (exponentForm && (integerDigits != 1 || text[integerStart] == '0'))
        fail(text, "not one leading digit in exponent form");

    std::string pointed = text;
    for (char& c : pointed) {
        if (c == separator) c = '.';
    }
    const double readBack = std::strtod(pointed.c_str(), nullptr);
    if (readBack != expected)
        fail(text, "reads back as " + std::to_string(readBack) + ", not the 7-digit value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const float value = std::bit_cast<float>(bits);
    checkText(value, ',');
    checkText(value, '.');
    return 0;
}
