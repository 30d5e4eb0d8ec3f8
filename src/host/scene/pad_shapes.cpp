/*
 * Turns one placed pad into flashes, or into a two-armed mark when flashes are not wanted or none
 * comes out. FlashShapes gathers the layers from the top down to drop what is hidden, then sends
 * the rest from the bottom up.
 */
#include "host/scene/pad_shapes.h"

#include <algorithm>
#include <array>

namespace etchwork::host {
namespace {

constexpr int kMarkReach = 20;

struct Flash {
  Layer layer{};
  int size = 0;
  bool square = false;

  bool Covers(const Flash& other) const {
    const bool must_reach_corners = other.square && !square;
    // A round flash must reach the corners of a square one, so its diameter squared has to be
    // twice the side squared. Over a square of 50, 71 covers (5041 against 5000) but 70 does not
    // (4900).
    return size * size >= other.size * other.size * (must_reach_corners ? 2 : 1);
  }
};

void MarkShapes(const PadRecord& pad, const DrawingStyle& style, const ShapeSink& sink) {
  const Point first_arm{kMarkReach, pad.number == 1 ? 0 : kMarkReach};
  for (const Point arm : {first_arm, Turned(first_arm, 1)}) {
    sink({.at = pad.at - arm, .extent = arm * 2, .colour = style.pad_colour});
  }
}

Shape FlashShape(const PadRecord& pad, const Flash& flash, const DrawingStyle& style) {
  return {.kind = flash.square ? ShapeKind::kSquareFlash : ShapeKind::kRoundFlash,
          .at = pad.at,
          .width = flash.size,
          .wide = true,
          .colour = style.plotting ? style.pad_colour : style.Of(flash.layer).colour,
          .layer = flash.layer};
}

// Whether there was any.
bool FlashShapes(const PadRecord& pad, const DrawingStyle& style, const ShapeSink& sink) {
  std::array<Flash, kLayerCount> top_down;
  int count = 0;
  for (const Layer layer : kLayersAsSeen) {
    const Flash flash{layer, pad.sizes.On(layer), pad.IsSquareOn(layer)};
    if (flash.size == 0 || !style.Of(layer).shown) continue;

    const auto covers_it = [&](const Flash& upper) { return upper.Covers(flash); };
    // Equal flashes cover each other, so of several alike only the topmost is kept.
    if (std::none_of(top_down.begin(), top_down.begin() + count, covers_it)) {
      top_down[count++] = flash;
    }
  }
  for (int depth = count - 1; depth >= 0; --depth) {
    Shape shape = FlashShape(pad, top_down[depth], style);
    // Only the topmost flash, sent last, carries the hole; a later flash would paint over it.
    if (depth == 0 && !style.plotting) shape.hole = pad.sizes.hole;
    sink(shape);
  }
  return count > 0;
}

}  // namespace

void PadShapes(const PadRecord& pad, const DrawingStyle& style, const ShapeSink& sink) {
  const bool wide = style.true_widths && !style.schematic_side;
  if (!wide || !FlashShapes(pad, style, sink)) MarkShapes(pad, style, sink);
}

}  // namespace etchwork::host
