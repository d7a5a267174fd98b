// ParseCount is the independent reading of the text rounded to the nearest
// integer, halves to even; outside the 16-bit range it is an overflow fault
// that leaves the count as it was.

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/numeric_rules.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace otcalc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // nearbyint rounds in the current mode, which is to nearest, ties to even.
    if (std::fegetround() != FE_TONEAREST) fuzz::fail(text, "the rounding mode is not to nearest");
    const double rounded = std::nearbyint(fuzz::referenceReading(text));

    constexpr std::int16_t kBefore = 12345;
    std::int16_t count = kBefore;
    const Outcome fault = ParseCount(text, count);
    if (rounded >= -32768.0 && rounded <= 32767.0) {
        if (fault) fuzz::fail(text, "a fault for " + std::to_string(rounded));
        if (count != static_cast<std::int16_t>(rounded))
            fuzz::fail(text, "count " + std::to_string(count) + ", expected " + std::to_string(rounded));
    } else {
        if (!fault || fault->kind != FaultKind::Overflow)
            fuzz::fail(text, "no overflow fault for " + std::to_string(rounded));
        if (count != kBefore) fuzz::fail(text, "the count changed on a fault");
    }
    return 0;
}
