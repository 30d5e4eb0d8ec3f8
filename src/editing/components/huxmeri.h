// HUXMERI places, moves, deletes, renames and swaps the components of the board.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunHuxmeri(Machine& machine);

}  // namespace etchwork
