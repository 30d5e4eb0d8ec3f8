/*
 * Holds the state that the stringer commands share and keeps the menus in line with it. The
 * constructor reads via sizes and trace widths from the board once, then sets up the menus.
 * Commands change the settings directly and call ShowSettings afterwards, while the reference net
 * goes through SetReferenceNet and is checked again by CurrentReferenceNet before use. The free
 * functions name sides, lengths and pins, and save, narrow and restore the layers shown around a
 * search.
 */
#include "editing/stringers/stringer_router.h"

#include <algorithm>

#include "modules/layout_module.h"
#include "modules/menu_items.h"
#include "modules/units.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::editing::stringers {
namespace {

constexpr int kUnsetNetItem = 16;
constexpr std::string_view kUnsetNet = "undef.";
constexpr int kDecimals = 3;

// Each setting is shown in the item below the one that changes it.
constexpr MenuItem kDirectionLabel{kSettingsMenu, 2};
constexpr MenuItem kLeastLengthLabel{kSettingsMenu, 4};
constexpr MenuItem kGreatestLengthLabel{kSettingsMenu, 6};
constexpr MenuItem kClearanceLabel{kSettingsMenu, 8};
constexpr MenuItem kLayerLabel{kSettingsMenu, 12};
constexpr MenuItem kEndViaLabel{kSettingsMenu, 14};
constexpr MenuItem kNetLabel{kSettingsMenu, kUnsetNetItem};

std::string_view ModeName(DirectionMode mode) {
  switch (mode) {
    case DirectionMode::kFan:
      return "FAN 90\xF8";
    case DirectionMode::kInward:
      return "INWARD";
    default:
      return "OUTWARD";
  }
}

}  // namespace

// The kernel and dialogue are references taken from the frame, so the frame member has to stay
// declared before them.
StringerRouter::StringerRouter(Frame& program_frame)
    : frame(program_frame),
      kernel(frame.kernel),
      dialogue(frame.dialogue),
      cursor(frame),
      units(UnitsSetup(kernel)) {
  via_sizes_ = kernel.GetViaDefaults();
  // The size is fixed for the run: a hole of 30 with pads of 60, 50 and 60 gives 60.
  via_size_ = std::max({via_sizes_.hole, via_sizes_.component_layer, via_sizes_.middle_layers,
                        via_sizes_.solder_layer});

  for (int index = 0; index < kTraceWidthCount; ++index) {
    widths[index] = kernel.GetParameterWord(ParamTraceWidths(index));
  }
  // The stored index is forced into the table, so an odd value picks the first or last width
  // instead of reading past the array.
  const int width_index =
      std::clamp(kernel.GetParameter(kParamTraceWidthIndex), 0, kTraceWidthCount - 1);
  settings.width = widths[width_index];
  // A width already selected in the menu is left alone; the item is marked only when none is.
  if (kernel.SelectedItem(kEditorWidthMenu) == 0)
    kernel.SelectMenuItem(WidthItem(kEditorWidthMenu, width_index));
  // Must agree with the layer that StringerSettings starts with.
  kernel.SelectMenuItem(LayerItem(kEditorLayerMenu, Layer::kComponent));

  // ShowSettings writes only to the settings menu, so the label in the stringers menu is set here.
  kernel.SetCaption({kStringersMenu, kReferenceNetLabel}, kUnsetNet);
  ShowSettings();

  cursor.InitViewMenus();
  kernel.OpenMenu(kStringersMenu);
  kernel.RepaintMenu();
  kernel.SelectMenuItem({kStringersMenu, 0});
  dialogue.ClearMessage();
}

// The answer follows the end via and the routing layer, so it has to be asked for again after
// either has changed.
int StringerRouter::ViaHindranceSize() const {
  if (settings.end_via) return via_size_;
  return std::max(via_sizes_.On(settings.layer), via_sizes_.hole);
}

// A copy of the present values: a shape taken earlier does not follow later changes of the
// settings.
StringerShape StringerRouter::Shape() const {
  return {.width = settings.width,
          .clearance = settings.clearance,
          .least_length = settings.least_length,
          .via_size = via_size_,
          .end_via = settings.end_via};
}

std::optional<Net> StringerRouter::CurrentReferenceNet() {
  if (!reference.id) return std::nullopt;
  auto net = kernel.GetNet(reference.id);
  // The stored name was cut in SetReferenceNet, so the board's name must be cut the same way
  // before comparing. An id that now belongs to a net of another name is refused too.
  if (!net || CutAtBlank(net->name) != reference.name) return std::nullopt;
  return net;
}

void StringerRouter::SetReferenceNet(const Net& net) {
  reference = {net.id, CutAtBlank(net.name)};
  kernel.SetCaption({kStringersMenu, kReferenceNetLabel}, reference.name);
  kernel.SetCaption(kNetLabel, reference.name);
}

void StringerRouter::ShowSettings() {
  kernel.SetCaption(kDirectionLabel, ModeName(settings.mode));
  kernel.SetCaption(kLeastLengthLabel, "Lm:" + ShownLength(units, settings.least_length));
  kernel.SetCaption(kGreatestLengthLabel, "Lx:" + ShownLength(units, settings.greatest_length));
  kernel.SetCaption(kClearanceLabel, "cl:" + ShownLength(units, settings.clearance));
  kernel.SetCaption(kLayerLabel, SideName(settings.layer));
  kernel.RedrawMenuItem(kLayerLabel);
  kernel.SetCaption(kEndViaLabel, settings.end_via ? "ENDVIA ON" : "ENDVIA OFF");
  // The view around the name gives both branches one type and avoids a copy.
  kernel.SetCaption(kNetLabel, reference.id ? std::string_view(reference.name) : kUnsetNet);
}

// Any layer other than the solder side counts as the component side, here and in OtherSide.
std::string_view SideName(Layer layer) {
  return layer == Layer::kSolder ? "SOLD.LAYER" : "COMP.LAYER";
}

Layer OtherSide(Layer layer) {
  return layer == Layer::kSolder ? Layer::kComponent : Layer::kSolder;
}

std::string ShownLength(const Units& units, int mils) {
  // Three decimals are just enough to show a single mil in inches.
  return FormatNumber(units.Shown(mils), kDecimals) + std::string(units.Sign());
}

std::string PinName(std::string_view component, int pin) {
  return std::string(component) + "," + NumberText(pin);
}

// Call this before ShowOnly or ShowCopperLayers, as both overwrite the state of every layer.
LayerVisibility SaveLayers(Kernel& kernel) {
  LayerVisibility saved{};
  for (const Layer layer : kAllLayers)
    saved[LayerNumber(layer)] = kernel.GetLayerShown(layer).shown;
  return saved;
}

void RestoreLayers(Kernel& kernel, const LayerVisibility& saved) {
  for (const Layer layer : kAllLayers) kernel.SetLayerShown(layer, saved[LayerNumber(layer)]);
}

void ShowOnly(Kernel& kernel, Layer shown) {
  for (const Layer layer : kAllLayers) kernel.SetLayerShown(layer, layer == shown);
}

void ShowCopperLayers(Kernel& kernel) {
  for (const Layer layer : kAllLayers) {
    // Relies on the copper layers being numbered without a gap from the component side to the
    // solder side.
    kernel.SetLayerShown(layer, layer >= Layer::kComponent && layer <= Layer::kSolder);
  }
}

}  // namespace etchwork::editing::stringers
