// The router joins a trace to another wherever it meets it. The board editors only know junctions
// at points, so before the router ends each gets its point.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::router {

void FinalConnectivity(Kernel& kernel);

}  // namespace etchwork::router
