// What a pad is like before the user has changed it.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::library {

// With the board's default sizes and shapes; on the schematic side an entry with its name on
// itself.
PadRecord DefaultPad(Kernel& kernel, Point at = {});

}  // namespace etchwork::library
