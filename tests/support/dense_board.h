// A generated board of any size, for measurements: rows of 16-pin packages, each joined to its
// neighbour by six routed nets and an open one, and two open supply nets that reach all of them.
#pragma once

#include "kernel/kernel.h"

namespace etchwork {

// So many give 16,000 pads, 30,000 segments, 6,000 vias and 7,002 nets on 28 by 25 inches.
inline constexpr int kDenseBoardComponents = 1000;

inline constexpr int kDenseBoardPins = 16;  // Of each component.

// Into an empty database. Components are "U1" and up and signal nets "N1" and up, as their ids.
void BuildDenseBoard(Kernel& kernel, int component_count = kDenseBoardComponents);

}  // namespace etchwork
