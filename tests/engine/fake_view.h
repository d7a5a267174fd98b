#pragma once

#include "engine/calc_context.h"
#include "engine/calculations.h"
#include "engine/design_view.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace otcalc::testing {

// The windows as the calculations see them: box and label texts by control,
// and a log of the window changes asked for.
class FakeView : public DesignView {
public:
    std::map<std::pair<std::string, std::string>, std::string> texts;
    std::vector<std::string> windowLog;
    // What loading the transformer screen does; the first pass by default.
    std::function<Outcome()> loadTransformerScreen;

    std::string text(ControlRef c) override { return texts[key(c)]; }
    void setText(ControlRef c, std::string_view t) override { texts[key(c)] = std::string(t); }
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

    std::string& at(ControlRef c) { return texts[key(c)]; }

private:
    static std::pair<std::string, std::string> key(ControlRef c)
    {
        return {std::string(c.window), std::string(c.control)};
    }
};

// A record, the fake windows and a context over them, with the input screen's
// boxes holding their initial texts.
struct Bench {
    DesignRecord record;
    FakeView view;
    CalcContext context;

    explicit Bench(std::string separator = ".") : context(record, view, std::move(separator))
    {
        view.at(controls::kLoad1) = "8";
        view.at(controls::kLoad2) = "16";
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
    b.view.at(controls::kScreenVoltage) = "250";
    b.view.at(controls::kScreenCurrent2) = "10";
    b.view.at(controls::kScreenCurrent1) = "5";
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
    if (a.Ntubes != b.Ntubes)
        names += "Ntubes ";
    return names;
}

}  // namespace otcalc::testing
