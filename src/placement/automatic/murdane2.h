// MURDANE2, the automatic placer that needs no extended memory: it asks the kernel for the nets.
// It works from the hand-over file that the interactive placer wrote last.
#pragma once

#include "kernel/machine.h"

namespace etchwork::placement {

void RunMurdane2(Machine& machine);

}  // namespace etchwork::placement
