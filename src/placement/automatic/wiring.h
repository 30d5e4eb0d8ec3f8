// How a component is tied to those that are placed already, and what a place would cost it.
#pragma once

#include <vector>

#include "kernel/kernel.h"
#include "placement/automatic/region.h"
#include "placement/flag_table.h"

namespace etchwork::placement {

struct NetDescriptor {
  std::vector<Point> own_pins;     // In the component's symbol.
  std::vector<Point> placed_pins;  // On the board.
};

using Wiring = std::vector<NetDescriptor>;

// The component's nets that have a placed pin, less the ignored ones, in the order of its pins.
Wiring CollectNets(Kernel& kernel, const ComponentFlagTable& flags, ComponentId component);

// The part of the board that lies within `radius` of a placed pin of every net.
Region RegionNearNets(const Wiring& wiring, int radius, const Box& board);

// The mean length of the nets' shortest connections, in units of 64 mils. There must be a net.
int PositionCost(const Wiring& wiring, Point origin, int rotation);

}  // namespace etchwork::placement
