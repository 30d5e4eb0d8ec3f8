// UMBRAXI makes the NC drill tape of the board.
#pragma once

#include "kernel/machine.h"

namespace etchwork::plotting {

void RunUmbraxi(Machine& machine);

}  // namespace etchwork::plotting
