// The passes that improve the traces a net already has: smoothing and via reduction. They leave a
// net alone while any of it lies on a layer that the router does not route on.
#pragma once

#include "router/passes/job.h"

namespace etchwork::router {

// On the selected nets. A key stops the pass after the current one.
void SmoothNets(Job& job);
void ReduceVias(Job& job);

// Each says whether it found anything to do.
bool SmoothNet(Job& job, NetRecord& net, Shown shown);
bool ReduceNetVias(Job& job, NetRecord& net, Shown shown);

}  // namespace etchwork::router
