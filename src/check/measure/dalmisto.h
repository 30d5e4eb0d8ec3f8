// DALMISTO measures the clearance between two copper items that the user picks on the board, and
// returns to the program that started it.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunDalmisto(Machine& machine);

}  // namespace etchwork
