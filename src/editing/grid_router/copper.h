// The copper of the board as exact shapes: what the grid must keep other nets away from, and where
// a pad can be joined.
#pragma once

#include <vector>

#include "kernel/kernel.h"
#include "kernel/plane.h"

namespace etchwork::editing::grid_router {

// All that lies within `radius` of the line or, when filled, of the box that the line spans.
struct CopperShape {
  Segment core;
  double radius = 0;
  bool filled = false;
  int layers = 0;  // A bit for each layer number.

  double DistanceTo(const Segment& line) const;  // 0 where it meets the line.
};

constexpr int LayerBit(Layer layer) { return 1 << LayerNumber(layer); }
inline constexpr int kCopperLayers = 0x3FFC;  // Layers 2 to 13.

// The copper of a drawn element: a line, a rectangle, or the disc of an arc or circle.
void AddCopperElement(std::vector<CopperShape>& copper, const SymbolElement& element);

// The hole and the pads of a pin, with the pad elements of its symbol, as placed on the board.
std::vector<CopperShape> PadCopper(Kernel& kernel, const Component& component,
                                   const PadRecord& pad);

// The layers on which a pin's pad has copper.
int PadLayers(const std::vector<CopperShape>& copper);
int PadLayers(Kernel& kernel, PinId pin);

}  // namespace etchwork::editing::grid_router
