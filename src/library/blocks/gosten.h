// GOSTEN, the symbol editor's block program: it works on all that lies inside a box, hatches areas
// and places texts from a file.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunGosten(Machine& machine);

}  // namespace etchwork
