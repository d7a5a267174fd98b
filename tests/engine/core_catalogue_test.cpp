// The shell core catalogue: the text a picked row puts into a core box
// reads back exactly, and the smallest sufficient core is found by section.
#include "engine/core_catalogue.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/numeric_rules.h"

namespace otcalc {
namespace {

bool readsBack(double value)
{
    const std::string text = pointText(value);
    return static_cast<float>(ParseNumber(text)) == static_cast<float>(value) &&
           text.find_first_of("eE,") == std::string::npos;
}

TEST(PointText, WritesTheFewestDigitsWithAPoint)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9.12, "9.12"},         {0.90, "0.9"},  {22.0, "22"},        {12.16, "12.16"},
        {0.1 + 0.2, "0.3"},     {-2.5, "-2.5"}, {1e-7, "0.0000001"}, {16777217.0, "16777216"},
        {123456.7, "123456.7"},
    };
    for (const auto& c : cases) EXPECT_EQ(pointText(c.value), c.text) << c.value;
}

TEST(PointText, NonFiniteValuesGiveNoText)
{
    EXPECT_EQ(pointText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(pointText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(pointText(1e300), "") << "beyond the 32-bit range";
}

TEST(PointText, EveryCatalogueNumberReadsBackToTheSameFloat)
{
    for (const ShellCore& core : shellCores()) {
        for (double v : {core.section, core.windowArea, core.windowWidth, core.windowHeight, core.plateWidth,
                         core.plateHeight, core.magneticPath, core.meanTurn})
            EXPECT_TRUE(readsBack(v)) << core.type << " " << v << " -> " << pointText(v);
    }
}

// Floats of every magnitude a box may take, walked by bit pattern so that
// neighbours whose shortest texts differ in the last digit are all met.
TEST(PointText, FloatsAcrossTheRangeReadBack)
{
    const std::uint32_t first = std::bit_cast<std::uint32_t>(1e-4f);
    const std::uint32_t last = std::bit_cast<std::uint32_t>(1e7f);
    int failures = 0;
    for (std::uint32_t bits = first; bits <= last && failures < 5; bits += 9973) {
        const float f = std::bit_cast<float>(bits);
        if (!readsBack(f)) {
            ++failures;
            ADD_FAILURE() << pointText(f) << " for " << f;
        }
    }
}

TEST(ShellCores, ThirtyRowsFromSmallestToLargestPlate)
{
    const auto cores = shellCores();
    ASSERT_EQ(cores.size(), 30u);
    EXPECT_EQ(cores.front().type, "УШ 10×10");
    EXPECT_EQ(cores[19].type, "УШ 26×39");
    EXPECT_EQ(cores[19].section, 9.12);
    EXPECT_EQ(cores[19].windowWidth, 17.0);
    EXPECT_EQ(cores[19].windowHeight, 47.0);
    EXPECT_EQ(cores.back().type, "УШ 40×80");
    EXPECT_EQ(cores.back().meanTurn, 31.5);
    // The window area is b × h in cm² on every row, to the printed digits.
    for (const ShellCore& c : cores)
        EXPECT_NEAR(c.windowArea, c.windowWidth * c.windowHeight / 100.0, 0.08) << c.type;
}

TEST(SmallestSufficientCore, PicksBySectionNotByTableOrder)
{
    const struct {
        double required;
        std::optional<std::size_t> row;
    } cases[] = {
        {9.0, 19},                         // УШ 26×39, 9.12
        {9.12, 19},                        // equal is enough
        {static_cast<double>(9.12f), 19},  // the required section as the record holds it
        {9.13, 24},                        // УШ 35×35, 11.00, below 12.15 and 12.16
        {1.3, 3},                          // УШ 12×12, 1.30, though 1.35 comes first
        {4.6, 11},                         // УШ 16×32, 4.60, below 4.79
        {0.0, 0},                          // nothing required: the smallest core
        {-1.0, 0},
        {28.8, 29},             // the largest core, just
        {28.81, std::nullopt},  // beyond the table
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(smallestSufficientCore(c.required), c.row) << c.required;
}

TEST(SmallestSufficientCore, MarksEveryRowAtLeastTheRequiredSection)
{
    const double required = 8.0;
    const auto smallest = smallestSufficientCore(required);
    ASSERT_TRUE(smallest);
    for (std::size_t row = 0; row < shellCores().size(); ++row) {
        EXPECT_EQ(isSufficient(row, required), shellCores()[row].section >= required) << row;
        if (isSufficient(row, required)) {
            EXPECT_GE(shellCores()[row].section, shellCores()[*smallest].section) << row;
        }
    }
    EXPECT_FALSE(isSufficient(30, 0.0)) << "a row beyond the table";
    EXPECT_FALSE(isSufficient(19, 9.121));
}

}  // namespace
}  // namespace otcalc
