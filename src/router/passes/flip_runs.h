// The first half of via reduction: a run of legs that is free on the other layer moves there, so
// that the vias at its ends vanish, or move out to the end of the branch.
#pragma once

#include "router/passes/job.h"

namespace etchwork::router {

// Sweeps over the net, which must be lifted, until nothing moves. Says whether anything has.
bool FlipAllRuns(const RoutingField& field, NetRecord& net, BoardLink& board);

}  // namespace etchwork::router
