// Two cheap passes that take the plainest connections off the Lee router: those between two pads on
// one row or one column. Each is laid on the layer of its direction, without a via.
#pragma once

#include "router/passes/job.h"

namespace etchwork::router {

// A straight track, where nothing lies between the pads.
void HeuristicSimple(Job& job);

// A dogleg 50 mils to the side, where something does: the pattern of a bank of memory chips.
void MemoryRouter(Job& job);

}  // namespace etchwork::router
