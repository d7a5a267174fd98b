// RoundTenths and CutThousandths on one 32-bit value, against the references
// that the exhaustive test also uses over every pattern.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "../engine/rounding_reference.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace otcalc;
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const float x = std::bit_cast<float>(bits);
    const std::string label = std::to_string(bits);
    if (const std::string wrong = reference::checkRoundTenths(x); !wrong.empty())
        fuzz::fail(label, "RoundTenths: " + wrong);
    if (const std::string wrong = reference::checkCutThousandths(x); !wrong.empty())
        fuzz::fail(label, "CutThousandths: " + wrong);
    return 0;
}
