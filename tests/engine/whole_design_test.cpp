// A whole design through every calculation, with expected values derived
// independently (tests/engine/reference/derive_design.py): the stage, the
// first pass, the core check with and without the core notice, the windings,
// both recalculations.
#include "fake_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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
                if (c == '.')
                    c = ',';
        return pointText;
    }

    void expectLabels(const std::map<std::string, std::string>& expected)
    {
        for (const auto& [control, text] : expected)
            EXPECT_EQ(b.view.at({"Form4", control}), shown(text)) << control;
    }

    void chooseCore(Core core)
    {
        r.S = core.S;
        r.Sw = core.Sw;
        r.Lw = core.Lw;
        b.view.at(controls::kFillFactor) = "0.3";
    }
};

TEST_P(WholeDesign, StageAndFirstPass)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    EXPECT_EQ(b.view.windowLog, std::vector<std::string>{"transformer screen"});

    const std::map<std::string_view, double> stored = {
        {"UaSwing", 200.0},          {"IaDC", 60.0},
        {"Xi", 0.800000011920929},   {"IeAvg", 3.3333332538604736},
        {"PeAvg", 0.8333333134651184}, {"Pa", 6.300000190734863},
        {"Ra", 1000.0},              {"Raa", 4000.0},
        {"Pac", 20.0},               {"Eta", 0.8500000238418579},
        {"Pout", 17.0},              {"Kh", 3.225806474685669},
        {"I0", 0.06366197764873505}, {"Pcons", 31.83098793029785},
        {"Ntrans1", 0.048507124185562134}, {"Ntrans2", 0.06859943270683289},
        {"r1half", 87.89998626708984}, {"r1", 175.7999725341797},
        {"r2a", 0.5844704508781433}, {"r2b", 1.1689409017562866},
        {"Reg", 836.4703369140625},  {"M2", 1.9952623844146729},
        {"FnK", 49.88142013549805},  {"L1", 10.675589561462402},
        {"ScReq", 5.099999904632568}, {"Bmax", 6000.0},
    };
    for (const FloatField& f : kFloatFields) {
        if (auto it = stored.find(f.name); it != stored.end())
            EXPECT_EQ(static_cast<double>(r.*f.member), it->second) << f.name;
    }
    expectLabels({{"Label6", "1000"},   {"Label14", "10000"},  {"Label2", "17"},     {"Label10", "3.2"},
                  {"Label8", "6.3"},    {"Label12", "31.8"},   {"Label56", "0.8"},   {"Label40", "0.0485"},
                  {"Label48", "0.0686"}, {"Label42", "175.8"}, {"Label44", "0.5845"}, {"Label49", "1.1689"},
                  {"Label25", "836.5"}, {"Label17", "10.7"},   {"Label19", "5.1"},
                  {"Label15", "Выберите сердечник и введите :"}});
    // The boxes read back by a later step hold a point in every locale.
    EXPECT_EQ(b.view.at(controls::kEfficiency), "0.85");
    EXPECT_EQ(b.view.at(controls::kAllowedInduction), "6000");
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
    expectLabels({{"Label46", "258"}, {"Label32", "196.1"}, {"Label51", "81.3"}, {"Label36", "0.256"},
                  {"Label38", "0.978"}, {"Label53", "0.822"}, {"Label35", "5534.3"}});
    EXPECT_EQ(b.view.at(controls::kHalfPrimaryTurns), "2021.7");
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
    expectLabels({{"Label46", "258"}, {"Label32", "32.6"}, {"Label51", "13.5"}, {"Label36", "0.163"},
                  {"Label38", "0.625"}, {"Label53", "0.526"}, {"Label35", "5534.3"}});
    EXPECT_EQ(b.view.at(controls::kHalfPrimaryTurns), "336.2");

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
    expectLabels({{"Label35", "5535.1"}, {"Label46", "258"}});
    EXPECT_EQ(b.view.at(controls::kHalfPrimaryTurns), "336.2") << "the box is not rewritten";
}

TEST_P(WholeDesign, RecalculationWithTheBoxesUnchangedReproducesTheFirstPass)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    const DesignRecord afterFirstPass = r;
    const auto labelsAfterFirstPass = b.view.texts;
    ASSERT_FALSE(RunRecalculation(b.context));
    DesignRecord again = r;
    again.RoundCell = afterFirstPass.RoundCell;
    EXPECT_EQ(testing::differingFields(afterFirstPass, again), "");
    EXPECT_EQ(b.view.texts, labelsAfterFirstPass);
}

TEST_P(WholeDesign, RecalculationWithANewEfficiency)
{
    ASSERT_FALSE(RunAmplifierStage(b.context));
    chooseCore(kLargeCore);
    ASSERT_FALSE(RunCoreCheck(b.context));
    const auto before = b.view.texts;
    b.view.at(controls::kEfficiency) = "0.9";
    b.view.at(controls::kAllowedInduction) = "7500";
    ASSERT_FALSE(RunRecalculation(b.context));
    EXPECT_EQ(r.Eta, 0.9f);
    EXPECT_EQ(r.Bmax, 7500.0f);
    expectLabels({{"Label2", "18"}, {"Label40", "0.0471"}, {"Label48", "0.0667"}, {"Label42", "117.2"},
                  {"Label44", "0.368"}, {"Label49", "0.736"}, {"Label25", "860.8"}, {"Label17", "11"}});
    // Everything else keeps its earlier text, the core section and the
    // windings included, and the edited boxes stay as typed.
    for (const char* kept : {"Label6", "Label14", "Label10", "Label8", "Label12", "Label56", "Label19", "Label15",
                             "Label46", "Label32", "Label51", "Label36", "Label38", "Label53", "Label35", "Text5"})
        EXPECT_EQ(b.view.at({"Form4", kept}), before.at({"Form4", kept})) << kept;
    EXPECT_EQ(b.view.at(controls::kEfficiency), "0.9");
}

INSTANTIATE_TEST_SUITE_P(Separators, WholeDesign, ::testing::Values(".", ","),
                         [](const auto& info) { return std::string(info.param) == "," ? "Comma" : "Point"; });

}  // namespace
}  // namespace otcalc
