// A board keeps its trace widths, text sizes and default pad in slots; the programs take them from
// the parameter store.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::library::hub {

// Puts the slots of the side in force. What they lack is made up from the defaults.
void RebuildDefaultSlots(Kernel& kernel);

}  // namespace etchwork::library::hub
