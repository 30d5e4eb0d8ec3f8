// NAVISKET routes the open connections of the board on a grid of 50-mil cells, through the maze
// router module, and optimises the routed traces.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunNavisket(Machine& machine);

}  // namespace etchwork
