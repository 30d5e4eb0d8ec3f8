// RAVOTS looks after the local library: the symbols that the board or the schematic carries with
// it.
#pragma once

#include "kernel/machine.h"

namespace etchwork::library {

void RunRavots(Machine& machine);

}  // namespace etchwork::library
