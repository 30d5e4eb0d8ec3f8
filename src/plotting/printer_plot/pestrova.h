// PESTROVA prints generic plot files on a dot-matrix printer.
#pragma once

#include "kernel/machine.h"

namespace etchwork::plotting::printing {

void RunPestrova(Machine& machine);

}  // namespace etchwork::plotting::printing
