// Every 32-bit pattern through RoundTenths and CutThousandths, against the
// references of rounding_reference.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rounding_reference.h"

namespace otcalc {
namespace {

// Runs `check` on every 32-bit pattern, split over the machine's cores, and
// gives how many patterns failed with the first few of them.
template <typename Check>
std::pair<std::uint64_t, std::string> checkEveryPattern(Check check)
{
    constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
    std::mutex mutex;
    std::uint64_t failed = 0;
    std::string examples;
    const auto run = [&](std::uint64_t first, std::uint64_t end) {
        for (std::uint64_t pattern = first; pattern < end; ++pattern) {
            const auto bits = static_cast<std::uint32_t>(pattern);
            const std::string wrong = check(std::bit_cast<float>(bits));
            if (wrong.empty()) continue;
            std::lock_guard lock(mutex);
            if (++failed <= 10) {
                std::ostringstream text;
                text.precision(9);
                text << "0x" << std::hex << bits << std::dec << " (" << std::bit_cast<float>(bits)
                     << "): " << wrong << '\n';
                examples += text.str();
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < threads; ++k)
        workers.emplace_back(run, kPatterns * k / threads, kPatterns * (k + 1) / threads);
    for (std::thread& worker : workers) worker.join();
    return {failed, examples};
}

TEST(RoundingExhaustive, RoundTenthsFollowsItsFormulaForEveryPattern)
{
    const auto [failed, examples] = checkEveryPattern(reference::checkRoundTenths);
    EXPECT_EQ(failed, 0u) << examples;
}

TEST(RoundingExhaustive, CutThousandthsNeverGoesUpBeyondTheProductRounding)
{
    const auto [failed, examples] = checkEveryPattern(reference::checkCutThousandths);
    EXPECT_EQ(failed, 0u) << examples;
}

}  // namespace
}  // namespace otcalc
