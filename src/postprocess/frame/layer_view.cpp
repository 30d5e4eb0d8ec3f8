/*
 * Captures the layer display, two colours and chosen parameters in a LayerStates, and writes them
 * back later. In between, a plot changes the kernel's own view through the other functions here,
 * so SaveLayerStates has to run before any of them. Symbol visibility is not part of the saved
 * state, and a caller that needs it can ask IsSymbolShown beforehand.
 */
#include "postprocess/frame/layer_view.h"

#include <algorithm>

namespace etchwork::postprocess {
namespace {

void SetSpecialSymbolsShown(Kernel& kernel, bool shown) {
  for (int area = 1; area <= kCopperAreaCount; ++area) {
    SetSymbolShown(kernel, CopperAreaSymbol(area), shown);
  }
  for (const SymbolId symbol : {kDesignNotesSymbol, kDimensionSymbol, kAirgapMaskSymbol}) {
    SetSymbolShown(kernel, symbol, shown);
  }
}

}  // namespace

LayerStates SaveLayerStates(Kernel& kernel, std::initializer_list<ByteParameter> parameters) {
  LayerStates states{.outline_colour = kernel.GetOutlineColour(),
                     .pad_colour = kernel.GetParameter(kParamPadColour)};
  for (const Layer layer : kAllLayers) {
    // One call gives both visibility and colour. The slot is the layer's number, and
    // RestoreLayerStates finds it in the same way.
    states.layers[LayerNumber(layer)] = kernel.GetLayerShown(layer);
  }
  for (const ByteParameter parameter : parameters) {
    states.parameters.emplace_back(parameter, kernel.GetParameter(parameter));
  }
  return states;
}

void RestoreLayerStates(Kernel& kernel, const LayerStates& states) {
  for (const Layer layer : kAllLayers) {
    const LayerDisplay& display = states.layers[LayerNumber(layer)];
    kernel.SetLayerShown(layer, display.shown);
    kernel.SetLayerColour(layer, display.colour);
  }
  kernel.SetOutlineColour(states.outline_colour);
  kernel.SetParameter(kParamPadColour, states.pad_colour);
  for (const auto& [parameter, value] : states.parameters) kernel.SetParameter(parameter, value);
}

void SetPlotLayerColours(Kernel& kernel) {
  for (const Layer layer : kAllLayers) kernel.SetLayerColour(layer, kFirstPen);
}

void ShowAllLayers(Kernel& kernel) {
  for (const Layer layer : kAllLayers) kernel.SetLayerShown(layer, true);
}

void ShowOnlyLayers(Kernel& kernel, std::initializer_list<Layer> layers) {
  for (const Layer layer : kAllLayers) {
    // A layer that is not listed is hidden, so an empty list hides them all.
    kernel.SetLayerShown(layer, std::ranges::find(layers, layer) != layers.end());
  }
}

bool IsSymbolShown(Kernel& kernel, SymbolId symbol) {
  const auto record = kernel.GetSymbol(symbol);
  return record && (record->flags & kSymbolHidden) == 0;
}

void SetSymbolShown(Kernel& kernel, SymbolId symbol, bool shown) {
  // The flag means hidden, so the argument is inverted: showing a symbol clears the bit.
  kernel.SetSymbolFlags(symbol, SetBitsIf(!shown, kSymbolHidden));
}

void HideSpecialSymbols(Kernel& kernel) { SetSpecialSymbolsShown(kernel, false); }

// Shows the whole group, including symbols that were already hidden before HideSpecialSymbols ran.
void ShowSpecialSymbols(Kernel& kernel) { SetSpecialSymbolsShown(kernel, true); }

}  // namespace etchwork::postprocess
