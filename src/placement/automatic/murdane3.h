// MURDANE3, the automatic placer that the interactive one starts. It takes the nets of the
// components from extended memory.
#pragma once

#include "kernel/machine.h"

namespace etchwork::placement {

void RunMurdane3(Machine& machine);

}  // namespace etchwork::placement
