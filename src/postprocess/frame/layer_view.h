// A plot picks what is drawn by hiding layers and symbols, and its pens by colouring the layers.
// Afterwards the user gets back the view that there was.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::postprocess {

struct LayerStates {
  std::array<LayerDisplay, kLayerCount> layers;
  int outline_colour = 0;
  int pad_colour = 0;
  std::vector<std::pair<ByteParameter, int>> parameters;
};

// A program may name parameters of its own to be put back with the layers.
LayerStates SaveLayerStates(Kernel& kernel, std::initializer_list<ByteParameter> parameters = {});
void RestoreLayerStates(Kernel& kernel, const LayerStates& states);

// Every layer gets the first pen.
inline constexpr int kFirstPen = 1;
void SetPlotLayerColours(Kernel& kernel);

void ShowAllLayers(Kernel& kernel);
void ShowOnlyLayers(Kernel& kernel, std::initializer_list<Layer> layers);

bool IsSymbolShown(Kernel& kernel, SymbolId symbol);  // False for a missing one.
void SetSymbolShown(Kernel& kernel, SymbolId symbol, bool shown);

// The copper areas, the notes, the dimensions and the airgap mask.
void HideSpecialSymbols(Kernel& kernel);
void ShowSpecialSymbols(Kernel& kernel);

}  // namespace etchwork::postprocess
