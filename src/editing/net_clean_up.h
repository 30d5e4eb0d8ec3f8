// Brings a net into line with its traces after they were changed.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::editing {

// An unnamed net exists only through its traces: it loses the pins that none reaches, and goes with
// the last of them. A named net keeps its pins, marked as connected or not.
void CleanUpNet(Kernel& kernel, NetId net);

// The same with any net treated as a named one.
void CleanUpKeepingNodes(Kernel& kernel, NetId net);

}  // namespace etchwork::editing
