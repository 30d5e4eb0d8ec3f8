// ZIMBOTEL checks the clearances of the chosen layers, and marks each error on the board.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunZimbotel(Machine& machine);

}  // namespace etchwork
