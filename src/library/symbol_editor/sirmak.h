// SIRMAK, the symbol editor: draws the pads and elements of one library symbol, or, in a direct
// edit, the notes, dimensions or a copper area of the board.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunSirmak(Machine& machine);

}  // namespace etchwork
