#include "engine/numeric_rules.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/float_model.h"

namespace otcalc {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct ParseCase {
    const char* text;
    double value;
};

TEST(ParseNumber, ReadsTheLongestLeadingNumberWithAPoint)
{
    const ParseCase cases[] = {
        {"", 0},
        {"abc", 0},
        {" 1 2.5 ", 12.5},
        {"12,5", 12},
        {"-3.5e2", -350},
        {".5", 0.5},
        {"5.", 5},
        {"7x", 7},
        {"+4", 4},
        {"-", 0},
        {".", 0},
        {"1e", 1},
        {"2E+", 2},
        {"1E3", 1000},
        {"\t1\n0", 10},
        {"2.5e-1x", 0.25},
        {"0.1", 0.1},
        {"-0.75", -0.75},
        {"1.2.3", 1.2},
        {"e5", 0},
        // An exponent right after a bare point continues the number.
        {"2.e1", 20},
        {"5.E-1", 0.5},
        {"-.5e1", -5},
        {"2.e", 2},
        {"2.e+", 2},
        {".e1", 0},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

struct ReadingCase {
    const char* text;
    double value;
    bool whole;
};

// Whether the reading took the whole text: what a box marks as misread.
TEST(ReadNumber, TellsWhetherTheWholeTextWasRead)
{
    const ReadingCase cases[] = {
        {"", 0, true},        {" 1 2.5 ", 12.5, true}, {"-3.5e2", -350, true}, {".5", 0.5, true},
        {"5.", 5, true},      {"+4", 4, true},         {"0.85", 0.85, true},   {"1E3", 1000, true},
        {"12,5", 12, false},  {"0,85", 0, false},      {"9,12", 9, false},     {"7x", 7, false},
        {"abc", 0, false},    {"-", 0, false},         {".", 0, false},        {"1.2.3", 1.2, false},
        {"1.5.", 1.5, false}, {"1e", 1, false},        {"2E+", 2, false},      {"1e5.", 1e5, false},
        {"12-", 12, false},   {"5.x", 5, false},
    };
    for (const ReadingCase& c : cases) {
        const Reading reading = ReadNumber(c.text);
        EXPECT_EQ(reading.value, ParseNumber(c.text)) << '"' << c.text << '"';
        EXPECT_EQ(reading.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(reading.whole, c.whole) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, LeavesTheFlagsAsTheyWere)
{
    clearFpFlags();
    EXPECT_EQ(ReadNumber("1e400").value, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(fpFlags().any());
    fpFlags().divisionByZero = true;
    ReadNumber("3");
    EXPECT_TRUE(fpFlags().divisionByZero);
    clearFpFlags();
}

TEST(ParseNumber, OverflowOfTheStoredValueIsAFlagNotAMessage)
{
    clearFpFlags();
    float field = 1;
    StoreParsed(field, "1e39");
    EXPECT_EQ(field, kInf);
    EXPECT_TRUE(fpFlags().overflow);

    // Beyond even the double range the text reads as an infinity as well.
    clearFpFlags();
    EXPECT_EQ(ParseNumber("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(fpFlags().overflow);

    // Too small a magnitude is no fault: it reads as zero.
    clearFpFlags();
    EXPECT_EQ(ParseNumber("1e-400"), 0.0);
    StoreParsed(field, "3.4e38");
    EXPECT_FALSE(fpFlags().any());
}

TEST(ParseCount, RoundsHalvesToEvenAndFaultsOutsideSixteenBits)
{
    const struct {
        const char* text;
        int count;
    } good[] = {{"2.5", 2},  {"3.5", 4},       {"0.5", 0},         {"-2.5", -2},       {"-1", -1},
                {"", 0},     {"32767", 32767}, {"32767.4", 32767}, {"-32768", -32768}, {"-32768.5", -32768},
                {"3.e1", 30}};
    for (const auto& c : good) {
        std::int16_t count = 99;
        EXPECT_FALSE(ParseCount(c.text, count)) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
    }
    for (const char* text : {"32767.5", "32768", "-32769", "1e39", "1e400"}) {
        std::int16_t count = 3;
        const Outcome fault = ParseCount(text, count);
        ASSERT_TRUE(fault) << text;
        EXPECT_EQ(fault->kind, FaultKind::Overflow) << text;
        EXPECT_EQ(count, 3) << text << ": the count keeps its value";
    }
}

struct TextCase {
    float value;
    const char* comma;
    const char* point;
};

const TextCase kTextCases[] = {
    {1.2f, "1,2", "1.2"},
    {0.85f, "0,85", "0.85"},
    {5000.0f, "5000", "5000"},
    {234.5f, "234,5", "234.5"},
    {10.0f, "10", "10"},
    {-1.3f, "-1,3", "-1.3"},
    {0.1f, "0,1", "0.1"},
    {0.0f, "0", "0"},
    {-0.0f, "0", "0"},
    {9999999.0f, "9999999", "9999999"},
    {1234567.8f, "1234568", "1234568"},
    {12345678.0f, "1,234568E+07", "1.234568E+07"},
    {-2.0e10f, "-2E+10", "-2E+10"},
    {0.0001f, "0,0001", "0.0001"},
    {0.00001f, "1E-05", "1E-05"},
    {0.000012345f, "1,2345E-05", "1.2345E-05"},
    {1.0f / 3.0f, "0,3333333", "0.3333333"},
    {kInf, "inf", "inf"},
    {-kInf, "-inf", "-inf"},
};

TEST(NumberText, SevenSignificantDigitsWithTheGivenSeparator)
{
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(NumberText(c.value, ","), c.comma) << c.value;
        EXPECT_EQ(NumberText(c.value, "."), c.point) << c.value;
    }
}

// The C library's locale must not leak into parsing or number text.
TEST(NumberText, IgnoresTheCLibraryLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr) << "the ru_RU.UTF-8 locale must be installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "a comma locale is active";
    for (const TextCase& c : kTextCases) EXPECT_EQ(NumberText(c.value, "."), c.point) << c.value;
    EXPECT_EQ(ParseNumber("12.5"), 12.5);
    EXPECT_EQ(ParseNumber("12,5"), 12.0);
    EXPECT_EQ(ParseNumber("-3.5e2"), -350.0);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(RoundTenths, HundredthsDigitDecidesAndFiveGoesDown)
{
    const struct {
        float x;
        float result;
    } cases[] = {
        {1.25f, 1.2f},   {1.26f, 1.3f},   {1.16f, 1.2f},   {0.05f, 0.0f},   {0.06f, 0.1f},
        {0.99f, 1.0f},   {9.96f, 10.0f},  {-1.23f, -1.2f}, {-1.24f, -1.2f}, {-1.25f, -1.3f},
        {-1.27f, -1.3f}, {12.55f, 12.5f}, {12.56f, 12.6f}, {0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        clearFpFlags();
        float cell = c.x;
        EXPECT_FALSE(RoundTenths(cell)) << c.x;
        EXPECT_EQ(cell, c.result) << c.x;
    }
}

TEST(RoundTenths, OverflowAndNonFiniteCellsAreFaults)
{
    const struct {
        float x;
        FaultKind kind;
    } cases[] = {
        {3.0e37f, FaultKind::Overflow},
        {-3.0e37f, FaultKind::Overflow},
        {kInf, FaultKind::InvalidOperation},
        {std::numeric_limits<float>::quiet_NaN(), FaultKind::InvalidOperation},
    };
    for (const auto& c : cases) {
        clearFpFlags();
        float cell = c.x;
        const Outcome fault = RoundTenths(cell);
        ASSERT_TRUE(fault) << c.x;
        EXPECT_EQ(fault->kind, c.kind) << c.x;
    }
}

TEST(CutThousandths, CutsTowardsMinusInfinity)
{
    const struct {
        float x;
        float result;
    } cases[] = {
        {0.29f, 0.29f},      {0.2999f, 0.299f}, {0.1239f, 0.123f}, {std::nextafter(0.125f, 0.0f), 0.124f},
        {-0.0011f, -0.002f}, {5.0f, 5.0f},
    };
    for (const auto& c : cases) {
        clearFpFlags();
        float cell = c.x;
        EXPECT_FALSE(CutThousandths(cell)) << c.x;
        EXPECT_EQ(cell, c.result) << c.x;
    }
    float cell = 1.0e36f;
    const Outcome fault = CutThousandths(cell);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, FaultKind::Overflow);
}

TEST(CommaToPoint, ReplacesEveryCommaAndNothingElse)
{
    EXPECT_EQ(CommaToPoint("0,85"), "0.85");
    EXPECT_EQ(CommaToPoint("1,2,3"), "1.2.3");
    EXPECT_EQ(CommaToPoint("125"), "125");
    EXPECT_EQ(CommaToPoint(""), "");
}

TEST(SeparatorToPoint, ReplacesTheSeparatorAndEveryComma)
{
    const struct {
        std::string_view text, separator, expected;
    } cases[] = {
        {"0,85", ",", "0.85"},
        {"1,2,3", ".", "1.2.3"},          // commas always, as CommaToPoint
        {"0\u066B85", "\u066B", "0.85"},  // the Arabic separator, two bytes
        {"1\u066B2,3\u066B", "\u066B", "1.2.3."},
        {"-2\u066B5E+08", "\u066B", "-2.5E+08"},
        {"\u066B", "\u066B", "."},
        {"125", "\u066B", "125"},
        {"", "\u066B", ""},
        {"\u066C", "\u066B", "\u066C"},  // another character with the same lead byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparatorToPoint(std::string(c.text), c.separator), c.expected) << c.text;
}

}  // namespace
}  // namespace otcalc
