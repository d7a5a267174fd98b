// ParseNumber equals an independent reading of the same text, bit for bit,
// never gives NaN, and raises the overflow flag exactly for an infinity.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/float_model.h"
#include "engine/numeric_rules.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace otcalc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    clearFpFlags();
    const double value = ParseNumber(text);
    const double expected = fuzz::referenceReading(text);
    if (std::isnan(value)) fuzz::fail(text, "NaN");
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected))
        fuzz::fail(text, "read " + std::to_string(value) + ", expected " + std::to_string(expected) +
                             " from \"" + fuzz::leadingNumber(text) + "\"");
    if (fpFlags().overflow != std::isinf(value) || fpFlags().divisionByZero || fpFlags().invalid)
        fuzz::fail(text, "flags do not match the value " + std::to_string(value));
    return 0;
}
