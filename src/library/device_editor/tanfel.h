// TANFEL, the device editor. A device ties the schematic symbols of its groups to the pads of a
// footprint; the user does that with the cursor, in a drawing.
#pragma once

#include "kernel/machine.h"

namespace etchwork::library {

void RunTanfel(Machine& machine);

}  // namespace etchwork::library
