// The sizes that a board uses, over all its layers, and what they ask of the aperture table.
#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "postprocess/frame/aperture_usage.h"

namespace etchwork::postprocess {

// A layer that stands for one of a pad's five sizes.
struct PadLayer {
  Layer layer;
  std::string_view code;
  std::string_view title;
};

inline constexpr Layer kAnyMiddleLayer = LayerOf(3);

inline constexpr PadLayer kPadLayers[] = {
    {Layer::kComponentMask, "C.M", "COMP.MASK:"}, {Layer::kComponent, "C.L", "COMP.LAYER:"},
    {kAnyMiddleLayer, "M.L", "MIDDLE LAYERS:"},   {Layer::kSolder, "S.L", "SOLD.LAYER:"},
    {Layer::kSolderMask, "S.M", "SOLD.MASK:"},
};

struct PadAndHole {
  Layer layer{};  // One of kPadLayers.
  int pad = 0;
  int hole = 0;

  auto operator<=>(const PadAndHole&) const = default;
};

// Each combination once, in the order in which they were met.
using PadHoleList = std::vector<PadAndHole>;

struct BoardCensus {
  ApertureUsage usage;  // What does not depend on the airgap.
  PadHoleList pads;

  // With the sizes that an airgap plot needs besides.
  ApertureUsage WithAirgap(int airgap) const;
};

BoardCensus MarkApertureUsage(Kernel& kernel);

}  // namespace etchwork::postprocess
