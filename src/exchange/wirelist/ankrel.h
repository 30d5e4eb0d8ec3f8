// ANKREL brings the components and nets of the schematic into the board, from a wirelist.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunAnkrel(Machine& machine);

}  // namespace etchwork
