// VOBLIN draws and changes traces and vias by hand, and keeps the nets in step with them.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunVoblin(Machine& machine);

}  // namespace etchwork
