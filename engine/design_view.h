#pragma once

#include "fault.h"

#include <string>
#include <string_view>

namespace otcalc {

// A control of one of the windows, by the names the windows give them.
struct ControlRef {
    std::string_view window;
    std::string_view control;

    bool operator==(const ControlRef&) const = default;
};

// The controls the calculations read and write.
namespace controls {
// Input screen: the boxes read when "Рассчитать" is pressed.
inline constexpr ControlRef kLoad1{"Form2", "Text12"};
inline constexpr ControlRef kLoad2{"Form2", "Text15"};
inline constexpr ControlRef kScreenVoltage{"Form2", "Text16"};
inline constexpr ControlRef kScreenCurrent2{"Form2", "Text17"};
inline constexpr ControlRef kScreenCurrent1{"Form2", "Text18"};

// Transformer screen: boxes.
inline constexpr ControlRef kFillFactor{"Form4", "Text4"};
inline constexpr ControlRef kHalfPrimaryTurns{"Form4", "Text5"};
inline constexpr ControlRef kEfficiency{"Form4", "Text6"};
inline constexpr ControlRef kAllowedInduction{"Form4", "Text7"};

// Transformer screen: result labels.
inline constexpr ControlRef kOutputPower{"Form4", "Label2"};
inline constexpr ControlRef kAnodeLoad{"Form4", "Label6"};
inline constexpr ControlRef kAnodeDissipation{"Form4", "Label8"};
inline constexpr ControlRef kHarmonics{"Form4", "Label10"};
inline constexpr ControlRef kConsumedPower{"Form4", "Label12"};
inline constexpr ControlRef kInternalResistance{"Form4", "Label14"};
inline constexpr ControlRef kCorePrompt{"Form4", "Label15"};
inline constexpr ControlRef kPrimaryInductance{"Form4", "Label17"};
inline constexpr ControlRef kRequiredCoreSection{"Form4", "Label19"};
inline constexpr ControlRef kGeneratorResistance{"Form4", "Label25"};
inline constexpr ControlRef kSecondaryTurnsA{"Form4", "Label32"};
inline constexpr ControlRef kCoreInduction{"Form4", "Label35"};
inline constexpr ControlRef kPrimaryWire{"Form4", "Label36"};
inline constexpr ControlRef kSecondaryWireA{"Form4", "Label38"};
inline constexpr ControlRef kRatio1{"Form4", "Label40"};
inline constexpr ControlRef kPrimaryResistance{"Form4", "Label42"};
inline constexpr ControlRef kSecondaryResistanceA{"Form4", "Label44"};
inline constexpr ControlRef kPrimaryEmf{"Form4", "Label46"};
inline constexpr ControlRef kRatio2{"Form4", "Label48"};
inline constexpr ControlRef kSecondaryResistanceB{"Form4", "Label49"};
inline constexpr ControlRef kSecondaryTurnsB{"Form4", "Label51"};
inline constexpr ControlRef kSecondaryWireB{"Form4", "Label53"};
inline constexpr ControlRef kScreenDissipation{"Form4", "Label56"};
}  // namespace controls

// What the calculations need of the windows: box texts to read, label
// captions and box texts to write, and three changes of window. Texts are
// UTF-8. The windows implement it; tests use a plain fake.
class DesignView {
public:
    virtual ~DesignView() = default;

    virtual std::string text(ControlRef control) = 0;
    virtual void setText(ControlRef control, std::string_view text) = 0;

    // The anode dissipation is too high: show the dissipation notice with
    // this value beside the input screen.
    virtual void showDissipationNotice(std::string_view dissipationText) = 0;

    // The dissipation is accepted: the transformer screen takes over from the
    // input screen. Loading the transformer screen runs the first pass; its
    // fault, if any, comes back here.
    virtual Outcome moveToTransformerScreen() = 0;

    // The chosen core is too small: show the core notice and hide the
    // transformer screen while the calculation goes on.
    virtual void showCoreNoticeAndHideTransformerScreen() = 0;
};

}  // namespace otcalc
