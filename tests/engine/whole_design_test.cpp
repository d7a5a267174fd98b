// A whole design through every calculation, with expected values derived
// independently (tests/engine/reference/derive_design.py): the stage, the
// first pass, the core check with and without the core notice, the windings,
// both recalculations.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fake_view.h"

namespace otcalc {
namespace {

using testing::Bench;

struct Core {
    float S, Sw, Lw;
};
constexpr Core kSmallCore{4.79f, 4.02f, 12.8f};  // УШ 19×28
constexpr Core kLargeCore{28.8f, 18.7f, 31.5f};  // УШ 40×80

class WholeDesign : public ::testing::TestWithParam<const char*> {
protected:
    Bench b{GetParam()};
    DesignRecord& r = b.record;

    void SetUp() override { testing::typeWholeDesign(b); }

    // Label texts as derived under a point separator, in this run's separator.
    std::string shown(std::string pointText) const
    {
        if (std::string(GetParam()) == ",")
            for (char& c : pointText)
                if (c == '.') c = ',';
        return pointText;
    }

    void expectLabels(const std::map<Display, std::string>& expected)
    {
        for (const auto& [display, text] : expected) {
            EXPECT_EQ(b.view.at(display), shown(text)) << fieldName(display);
        }
    }

    void chooseCore(Core core)
    {
        r.S = core.S;
        r.Sw = core.Sw;
        r.Lw = core.Lw;
        b.view.at(Entry::FillFactor) = "0.3";
    }
};

TEST_P(WholeDesign, StageAndFirstPass)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    EXPECT_EQ(b.view.windowLog, std::vector<std::string>{"transformer screen"});

    const std::map<std::string_view, double> stored = {
        {"UaSwing", 200.0},
        {"IaDC", 60.0},
        {"Xi", 0.800000011920929},
        {"IeAvg", 3.3333332538604736},
        {"PeAvg", 0.8333333134651184},
        {"Pa", 6.300000190734863},
        {"Ra", 1000.0},
        {"Raa", 4000.0},
        {"Pac", 20.0},
        {"Eta", 0.8500000238418579},
        {"Pout", 17.0},
        {"Kh", 3.225806474685669},
        {"I0", 0.06366197764873505},
        {"Pcons", 31.83098793029785},
        {"Ntrans1", 0.048507124185562134},
        {"Ntrans2", 0.06859943270683289},
        {"r1half", 87.89998626708984},
        {"r1", 175.7999725341797},
        {"r2a", 0.5844704508781433},
        {"r2b", 1.1689409017562866},
        {"Reg", 836.4703369140625},
        {"M2", 1.9952623844146729},
        {"FnK", 49.88142013549805},
        {"L1", 10.675589561462402},
        {"ScReq", 5.099999904632568},
        {"Bmax", 6000.0},
    };
    for (const FloatField& f : kFloatFields) {
        if (auto it = stored.find(f.name); it != stored.end()) {
            EXPECT_EQ(static_cast<double>(r.*f.member), it->second) << f.name;
        }
    }
    expectLabels({{Display::AnodeLoad, "1000"},
                  {Display::InternalResistance, "10000"},
                  {Display::OutputPower, "17"},
                  {Display::Harmonics, "3.2"},
                  {Display::AnodeDissipation, "6.3"},
                  {Display::ConsumedPower, "31.8"},
                  {Display::ScreenDissipation, "0.8"},
                  {Display::Ratio1, "0.0485"},
                  {Display::Ratio2, "0.0686"},
                  {Display::PrimaryResistance, "175.8"},
                  {Display::SecondaryResistanceA, "0.5845"},
                  {Display::SecondaryResistanceB, "1.1689"},
                  {Display::GeneratorResistance, "836.5"},
                  {Display::PrimaryInductance, "10.7"},
                  {Display::RequiredCoreSection, "5.1"}});
    EXPECT_TRUE(b.view.corePromptShown);
    // The boxes read back by a later step hold a point in every locale.
    EXPECT_EQ(b.view.at(Entry::Efficiency), "0.85");
    EXPECT_EQ(b.view.at(Entry::AllowedInduction), "6000");
}

TEST_P(WholeDesign, SmallCoreRaisesTheNoticeAndStillGivesTheWindings)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    chooseCore(kSmallCore);
    ASSERT_FALSE(RunCoreCheck(b.context));
    EXPECT_EQ(b.view.windowLog, (std::vector<std::string>{"transformer screen", "core notice"}));
    EXPECT_EQ(double(r.Kfill), 0.30000001192092896);
    EXPECT_EQ(double(r.CoreK1), 273.6939392089844);
    EXPECT_EQ(double(r.CoreK2), 34.6824836730957);
    EXPECT_EQ(double(r.E1), 257.9808349609375);
    EXPECT_EQ(double(r.W1), 4043.409423828125);
    EXPECT_EQ(double(r.W1half), 2021.7047119140625);
    EXPECT_EQ(double(r.W2a), 196.10000610351562);
    EXPECT_EQ(double(r.W2), 277.3755798339844);
    EXPECT_EQ(double(r.W2b), 81.27557373046875);
    EXPECT_EQ(double(r.D1), 0.25622522830963135);
    EXPECT_EQ(double(r.D2a), 0.9786219000816345);
    EXPECT_EQ(double(r.D2b), 0.8229913115501404);
    EXPECT_EQ(double(r.Bcore), 5534.3134765625) << "the windings' induction replaces the estimate";
    expectLabels({{Display::PrimaryEmf, "258"},
                  {Display::SecondaryTurnsA, "196.1"},
                  {Display::SecondaryTurnsB, "81.3"},
                  {Display::PrimaryWire, "0.256"},
                  {Display::SecondaryWireA, "0.978"},
                  {Display::SecondaryWireB, "0.822"},
                  {Display::CoreInduction, "5534.3"}});
    EXPECT_EQ(b.view.at(Entry::HalfPrimaryTurns), "2021.7");
}

TEST_P(WholeDesign, LargeCoreNeedsNoNoticeAndTheTurnsBoxRecalculates)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    chooseCore(kLargeCore);
    ASSERT_FALSE(RunCoreCheck(b.context));
    EXPECT_EQ(b.view.windowLog, std::vector<std::string>{"transformer screen"});
    EXPECT_EQ(double(r.CoreK1), 45.520626068115234);
    EXPECT_EQ(double(r.CoreK2), 25.22624969482422);
    EXPECT_EQ(double(r.W1half), 336.2488098144531);
    EXPECT_EQ(double(r.W2b), 13.532955169677734);
    EXPECT_EQ(double(r.Bcore), 5534.31396484375);
    expectLabels({{Display::PrimaryEmf, "258"},
                  {Display::SecondaryTurnsA, "32.6"},
                  {Display::SecondaryTurnsB, "13.5"},
                  {Display::PrimaryWire, "0.163"},
                  {Display::SecondaryWireA, "0.625"},
                  {Display::SecondaryWireB, "0.526"},
                  {Display::CoreInduction, "5534.3"}});
    EXPECT_EQ(b.view.at(Entry::HalfPrimaryTurns), "336.2");

    // The lower recalculation with the box unchanged works from the shown,
    // rounded turns: the last digits of the windings move.
    ASSERT_FALSE(RunWindingsFromTurnsBox(b.context));
    EXPECT_EQ(r.W1half, 336.2f);
    EXPECT_EQ(r.W1, 672.4f);
    EXPECT_EQ(double(r.W2), 46.126258850097656);
    EXPECT_EQ(double(r.W2b), 13.526260375976562);
    EXPECT_EQ(double(r.D1), 0.16391253471374512);
    EXPECT_EQ(double(r.D2b), 0.5264844298362732);
    EXPECT_EQ(double(r.Bcore), 5535.1171875);
    expectLabels({{Display::CoreInduction, "5535.1"}, {Display::PrimaryEmf, "258"}});
    EXPECT_EQ(b.view.at(Entry::HalfPrimaryTurns), "336.2") << "the box is not rewritten";
}

TEST_P(WholeDesign, RecalculationWithTheBoxesUnchangedReproducesTheFirstPass)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    const DesignRecord afterFirstPass = r;
    const auto labelsAfterFirstPass = b.view.displays;
    const auto boxesAfterFirstPass = b.view.entries;
    ASSERT_FALSE(RunRecalculation(b.context));
    DesignRecord again = r;
    again.RoundCell = afterFirstPass.RoundCell;
    EXPECT_EQ(testing::differingFields(afterFirstPass, again), "");
    EXPECT_EQ(b.view.displays, labelsAfterFirstPass);
    EXPECT_EQ(b.view.entries, boxesAfterFirstPass);
}

TEST_P(WholeDesign, RecalculationWithANewEfficiency)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    chooseCore(kLargeCore);
    ASSERT_FALSE(RunCoreCheck(b.context));
    const testing::FakeView before = b.view;
    b.view.at(Entry::Efficiency) = "0.9";
    b.view.at(Entry::AllowedInduction) = "7500";
    ASSERT_FALSE(RunRecalculation(b.context));
    EXPECT_EQ(r.Eta, 0.9f);
    EXPECT_EQ(r.Bmax, 7500.0f);
    expectLabels({{Display::OutputPower, "18"},
                  {Display::Ratio1, "0.0471"},
                  {Display::Ratio2, "0.0667"},
                  {Display::PrimaryResistance, "117.2"},
                  {Display::SecondaryResistanceA, "0.368"},
                  {Display::SecondaryResistanceB, "0.736"},
                  {Display::GeneratorResistance, "860.8"},
                  {Display::PrimaryInductance, "11"}});
    // Everything else keeps its earlier text, the core section and the
    // windings included, and the edited boxes stay as typed.
    for (Display kept :
         {Display::AnodeLoad, Display::InternalResistance, Display::Harmonics, Display::AnodeDissipation,
          Display::ConsumedPower, Display::ScreenDissipation, Display::RequiredCoreSection,
          Display::PrimaryEmf, Display::SecondaryTurnsA, Display::SecondaryTurnsB, Display::PrimaryWire,
          Display::SecondaryWireA, Display::SecondaryWireB, Display::CoreInduction})
        EXPECT_EQ(b.view.at(kept), before.displays.at(kept)) << fieldName(kept);
    EXPECT_EQ(b.view.at(Entry::HalfPrimaryTurns), before.entries.at(Entry::HalfPrimaryTurns));
    EXPECT_EQ(b.view.at(Entry::Efficiency), "0.9");
}

INSTANTIATE_TEST_SUITE_P(Separators, WholeDesign, ::testing::Values(".", ","), [](const auto& suite) {
    return std::string(suite.param) == "," ? "Comma" : "Point";
});

}  // namespace
}  // namespace otcalc
