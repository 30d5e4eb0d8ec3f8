// MURDANE1, the interactive placer: grids, zones, prefixes and fixed components for the automatic
// placers, and the moving of components by hand.
#pragma once

#include "kernel/machine.h"

namespace etchwork::placement {

void RunMurdane1(Machine& machine);

}  // namespace etchwork::placement
