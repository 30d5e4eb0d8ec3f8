// What all placers ask about a component: how much room it takes, and which nets it is on.
#pragma once

#include <span>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::placement {

inline constexpr int kMostNetsOfComponent = 512;

// Around its pads and its body, where it stands now.
Box ComponentBox(Kernel& kernel, ComponentId component);

// The same if it stood at the origin in that orientation, with the lower left corner snapped. That
// corner is the point that is put on a node.
Box SnappedBoxAtOrigin(Kernel& kernel, ComponentId component, const Placement& orientation,
                       int snap_step);

int PinCount(Kernel& kernel, ComponentId component);

// Each net once, in the order of the pins. Nets beyond the placers' tables count as none.
std::vector<NetId> DistinctNets(std::span<const NetId> nets_of_pins);

}  // namespace etchwork::placement
