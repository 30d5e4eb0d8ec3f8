// ORMIDAKE plots drawings of the holes that UMBRAXI has collected.
#pragma once

#include "kernel/machine.h"

namespace etchwork::plotting {

void RunOrmidake(Machine& machine);

}  // namespace etchwork::plotting
