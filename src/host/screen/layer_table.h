// Which layers are shown, and in which colours. On a plot a colour is a pen.
#pragma once

#include <array>

#include "kernel/display.h"

namespace etchwork::host {

// The entry behind the board's layers is that of its outline, which is always shown.
inline constexpr int kOutlineEntry = kLayerCount;

using LayerTable = std::array<LayerDisplay, kLayerCount + 1>;

constexpr LayerTable LayersAtStart() {
  constexpr std::array kColours = {
      kLightGrey, kRed,  kLightRed,                          // The component side.
      kGreen,     kCyan, kMagenta,   kBrown, kLightMagenta,  // The middle layers.
      kGreen,     kCyan, kMagenta,   kBrown, kLightMagenta,  //
      kLightBlue, kBlue, kLightCyan,                         // The solder side.
      kYellow,                                               // The outline.
  };
  LayerTable layers;
  for (std::size_t entry = 0; entry < layers.size(); ++entry) {
    layers[entry] = {.shown = true, .colour = kColours[entry]};
  }
  return layers;
}

}  // namespace etchwork::host
