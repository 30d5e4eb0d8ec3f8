// The components of a wirelist and their gates, put into the board.
#pragma once

#include "exchange/wirelist/wirelist_file.h"
#include "kernel/kernel.h"

namespace etchwork::exchange::wirelist {

// With their values. Their devices and symbols must have been loaded. New components lie at the
// board's lower left corner, and those that were there before are locked. False when there was not
// room for all.
[[nodiscard]] bool ImportComponents(Kernel& kernel, const Wirelist& wirelist);

// Those that the import has not just assigned to a component.
void DeleteUnusedGates(Kernel& kernel);

}  // namespace etchwork::exchange::wirelist
