// Makes the traces agree with the nets that their pins are in after an import.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::exchange::wirelist {

// A net's traces stay with it, or pass to the net that most of their pins have gone to, and let go
// of all other pins. Tells whether any had to let go: a connectivity problem.
[[nodiscard]] bool CheckTraces(Kernel& kernel);

}  // namespace etchwork::exchange::wirelist
