// Which classes of item go onto the artwork of which layer. The table travels with the board.
#pragma once

#include <array>

#include "kernel/kernel.h"

namespace etchwork::postprocess {

enum class ItemClass {
  kBoardOutlines,
  kComponentOutlines,
  kTraces,
  kConductors,
  kPlanes,
  kComponentPads,
  kViaPads,
  kTexts,
};

inline constexpr int kItemClassCount = 8;

class ArtworkContents {
 public:
  // A board whose table is missing or of another size gets the built-in one.
  static ArtworkContents ReadArtworkContents(Kernel& kernel);
  void Write(Kernel& kernel) const;

  bool IsPlotted(Layer layer, ItemClass items) const;
  bool IsOffered(Layer layer, ItemClass items) const;  // Else the layer never has such items.
  void Toggle(Layer layer, ItemClass items);

 private:
  static int Index(Layer layer, ItemClass items) {
    return LayerNumber(layer) * kItemClassCount + static_cast<int>(items);
  }

  std::array<int, kLayerCount * kItemClassCount> words_{};
};

}  // namespace etchwork::postprocess
