// XOLMAR writes the board as a DXF file, for mechanical CAD.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunXolmar(Machine& machine);

}  // namespace etchwork
