#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/calc_context.h"
#include "engine/calculations.h"
#include "engine/design_view.h"

namespace otcalc::testing {

// The windows as the calculations see them: box and value texts, whether the
// core prompt is up, and a log of the window changes asked for.
class FakeView : public DesignView {
public:
    std::map<Entry, std::string> entries;
    std::map<Display, std::string> displays;
    bool corePromptShown = false;
    std::vector<std::string> windowLog;
    // What loading the transformer screen does; the first pass by default.
    std::function<Outcome()> loadTransformerScreen;

    std::string text(Entry e) override { return entries[e]; }
    void setText(Entry e, std::string_view t) override { entries[e] = std::string(t); }
    void setText(Display d, std::string_view t) override { displays[d] = std::string(t); }
    void showCorePrompt() override { corePromptShown = true; }
    void showDissipationNotice(std::string_view pa) override
    {
        windowLog.push_back("dissipation notice " + std::string(pa));
    }
    Outcome moveToTransformerScreen() override
    {
        windowLog.push_back("transformer screen");
        return loadTransformerScreen ? loadTransformerScreen() : std::nullopt;
    }
    void showCoreNoticeAndHideTransformerScreen() override { windowLog.push_back("core notice"); }

    std::string& at(Entry e) { return entries[e]; }
    std::string& at(Display d) { return displays[d]; }
};

// A record, the fake windows and a context over them, with the input screen's
// boxes holding their initial texts.
struct Bench {
    DesignRecord record;
    FakeView view;
    CalcContext context;

    explicit Bench(std::string separator = ".") : context(record, view, std::move(separator))
    {
        view.at(Entry::Load1) = "8";
        view.at(Entry::Load2) = "16";
    }
};

// A beam tetrode at 250 V: 200 mA peak, 110 mA at half drive, one valve per
// arm, screen grid at 250 V, 50 Hz with 3 dB allowed, loads of 8 and 16 ohm.
// Loading the transformer screen runs the first pass.
inline void typeWholeDesign(Bench& b)
{
    DesignRecord& r = b.record;
    r.Iam = 200;
    r.Ia0 = 20;
    r.IaPrime = 110;
    r.I1 = 150;
    r.I2 = 160;
    r.U1 = 100;
    r.U2 = 200;
    r.Uamin = 50;
    r.Ua0 = 250;
    r.Ntubes = 1;
    r.PaMax = 12;
    r.Fn = 50;
    r.Db = 3;
    b.view.at(Entry::ScreenVoltage) = "250";
    b.view.at(Entry::ScreenCurrent2) = "10";
    b.view.at(Entry::ScreenCurrent1) = "5";
    b.view.loadTransformerScreen = [&b] { return RunTransformerFirstPass(b.context); };
}

// The names of the fields whose 32-bit patterns differ, blank-separated.
inline std::string differingFields(const DesignRecord& a, const DesignRecord& b)
{
    std::string names;
    for (const FloatField& f : kFloatFields) {
        if (std::memcmp(&(a.*f.member), &(b.*f.member), sizeof(float)) != 0)
            names += std::string(f.name) + " ";
    }
    if (a.Ntubes != b.Ntubes) names += "Ntubes ";
    return names;
}

}  // namespace otcalc::testing
