// What all stringer commands work with: the settings of this run, the reference net, and the
// sizes read from the board at the start.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editing/stringers/stringer_geometry.h"
#include "editing/stringers/stringer_menus.h"
#include "modules/cursor_control.h"
#include "modules/layout_module.h"
#include "modules/tones.h"
#include "modules/units.h"

namespace etchwork::editing::stringers {

inline constexpr std::string_view kHindranceSymbolName = "$$$TR$$$";
inline constexpr SymbolId kScratchTraceSymbol{-30010};

inline constexpr std::array<SymbolId, kCopperAreaCount> kCopperAreas = {
    CopperAreaSymbol(1), CopperAreaSymbol(2), CopperAreaSymbol(3), CopperAreaSymbol(4),
    CopperAreaSymbol(5), CopperAreaSymbol(6), CopperAreaSymbol(7), CopperAreaSymbol(8)};

// Set anew at every start.
struct StringerSettings {
  DirectionMode mode = DirectionMode::kOutward;
  int least_length = 25;
  int greatest_length = 50;
  int clearance = 8;
  Layer layer = Layer::kComponent;
  bool end_via = true;
  int width = 0;
};

inline constexpr int kLongestStringer = 500;
inline constexpr int kGreatestClearance = 50;

// Chosen by name; a command uses it only while the net still bears that name.
struct ReferenceNet {
  NetId id;
  std::string name;
};

class StringerRouter {
 public:
  explicit StringerRouter(Frame& program_frame);

  PickWindow WindowAt(Point at) { return cursor.view().WindowAt(at); }

  // The via's largest pad or its hole, whichever is larger.
  int ViaSize() const { return via_size_; }

  // What a via takes up for a stringer: all of it when the stringer ends on a via of its own,
  // else its pad on the routing layer, or its hole where that is larger.
  int ViaHindranceSize() const;

  StringerShape Shape() const;

  // The net that the commands work on, or nothing when it is unset, gone or renamed.
  std::optional<Net> CurrentReferenceNet();
  void SetReferenceNet(const Net& net);

  // Shows the settings in the items of the settings menu.
  void ShowSettings();

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  CursorControl cursor;
  StringerSettings settings;
  ReferenceNet reference;
  std::array<int, kTraceWidthCount> widths{};
  Units units;

 private:
  PadSizes via_sizes_;
  int via_size_ = 0;
};

// "COMP.LAYER" or "SOLD.LAYER".
std::string_view SideName(Layer layer);
Layer OtherSide(Layer layer);

// A length as the user sees it, with the unit: ".025\"".
std::string ShownLength(const Units& units, int mils);

// The message about a pin: "U1, 3".
std::string PinName(std::string_view component, int pin);

// While a stringer is being looked for, only the layers that matter are shown.
using LayerVisibility = std::array<bool, kLayerCount>;
LayerVisibility SaveLayers(Kernel& kernel);
void RestoreLayers(Kernel& kernel, const LayerVisibility& saved);
void ShowOnly(Kernel& kernel, Layer layer);
void ShowCopperLayers(Kernel& kernel);

}  // namespace etchwork::editing::stringers
