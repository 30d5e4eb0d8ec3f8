// FROSKEL: writes the information file of the artwork that is named in DOSKARI's menus.
#pragma once

#include "kernel/machine.h"

namespace etchwork::postprocess {

void RunFroskel(Machine& machine);

}  // namespace etchwork::postprocess
