// Pads and copper areas as the router sees them: a few upright boxes.
#pragma once

#include <optional>
#include <vector>

#include "kernel/geometry.h"
#include "kernel/layers.h"

namespace etchwork::router {

// The two layers that the router lays tracks on.
inline constexpr Layer kRoutingLayers[] = {Layer::kComponent, Layer::kSolder};

constexpr bool IsRoutingLayer(Layer layer) {
  return layer == Layer::kComponent || layer == Layer::kSolder;
}

struct PadItem {
  Box box;
  std::optional<Layer> layer;  // None for the hole, which is in the way on every layer.
  // The pin's own pad, round or square, has its diameter or side here, and its box is that
  // rounded up to whole mils on each side. Other items are their box; they have 0.
  int size = 0;
  bool round = false;

  bool operator==(const PadItem&) const = default;
};

// Around a pin at the origin. Equal pads share one shape.
using PadShape = std::vector<PadItem>;

// A shape in its place on the board. A copper area is a pad that lies as it is drawn.
struct Pad {
  const PadShape* shape = nullptr;
  Placement place;

  // Where a layer of the shape lies on the board.
  constexpr Layer OnBoard(Layer layer) const { return place.mirrored ? Mirrored(layer) : layer; }
  constexpr Box OnBoard(const Box& box) const {
    return Box::Spanning(place.Place(box.least), place.Place(box.greatest));
  }
};

}  // namespace etchwork::router
