/*
 * Fills the store with its starting values: single bytes from a table, then the settings that come
 * in series or in sets by loops. Whatever is not set here stays 0, as the bytes are zeroed first.
 */
#include "host/screen/parameter_store.h"

#include <utility>

#include "kernel/display.h"

namespace etchwork::host {
namespace {

// Byte settings only, and Set keeps just the low eight bits, so a value here has to lie within 0
// to 255.
constexpr std::pair<ByteParameter, int> kSettingsAtStart[] = {
    {kParamSerialSpeed, 7},  // 9600 baud.
    {kParamViewZoom, 10},
    {kParamSymbolZoom, 10},
    {kParamRedrawPending, 1},
    {kParamInchUnits, 1},
    {kParamPadColour, kLightGreen},
    {kParamDisplayToggles.true_widths, 1},
    {kParamDisplayToggles.connections, 1},
    {kParamDisplayToggles.net_nodes, 1},
    {kParamNetDisplaySet, 1},
    {kParamPointDisplaySet, 7},
    {kParamTraceWidthIndex, 2},
    {kParamAliasPrefix, 'A'},
    {kParamAliasFallback, 1},
    {kParamSymbolEditorSettings.conductor_width_index, 2},
    {kParamSymbolEditorSettings.conductor_layer, LayerNumber(Layer::kComponent)},
    {kParamSymbolEditorSettings.text_size, 1},
    {kParamPenWidth, 11},
    {kParamPrinter, 11},
};

// In mils. The standard aperture table has a D-code for each, so that a new board plots as it is.
constexpr int kTraceWidths[kTraceWidthCount] = {5,  8,   13, 16, 20, 30, 50, 62,
                                                75, 100, 10, 12, 15, 25, 40, 150};
constexpr int kTextStrokes[kTextSizeCount] = {8, 13, 16, 20, 20, 30, 30};
constexpr int kSilkWidth = 8;
constexpr int kMaskPad = 75;
constexpr int kCopperPad = 62;
constexpr int kHole = 35;

constexpr int kTextSizeStep = 10;

}  // namespace

ParameterStore::ParameterStore() {
  for (const auto& [parameter, value] : kSettingsAtStart) Set(parameter, value);

  for (int index = 0; index < kTraceWidthCount; ++index) {
    Set(ParamDefaultTraceWidths(index), kTraceWidths[index]);
    Set(ParamTraceWidths(index), kTraceWidths[index]);
  }
  // Text sizes count from 1 and the stroke table from 0. Size 3 thus gets characters of 30 by 30
  // and the stroke at index 2, which is 16.
  for (int size = 1; size <= kTextSizeCount; ++size) {
    Set(ParamDefaultTextSize(size), TextSize{kTextSizeStep * size, kTextSizeStep * size}.AsWord());
    Set(ParamDefaultTextStroke(size), kTextStrokes[size - 1]);
    Set(ParamTextStroke(size), kTextStrokes[size - 1]);
  }

  const auto& silk = kParamTextSilkDefaults;
  for (const ByteParameter width :
       {silk.outline_width, silk.silk_width, silk.default_outline_width, silk.default_silk_width}) {
    Set(width, kSilkWidth);
  }
  // The defaults and the pads in force start out equal. The mask pad of 75 exceeds the copper pad
  // of 62 by 6.5 on each side, and the hole of 35 leaves a copper ring of 13.5.
  for (const PadParameters& pads : {kParamPadDefaults, kParamPadsInForce}) {
    Set(pads.mask_pad, kMaskPad);
    Set(pads.layer_pad, kCopperPad);
    Set(pads.middle_pad, kCopperPad);
    Set(pads.hole, kHole);
  }
}

}  // namespace etchwork::host
