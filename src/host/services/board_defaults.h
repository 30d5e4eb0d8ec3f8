// The slots of widths, text sizes and pads that programs expect every board to have.
#pragma once

#include "host/services/kernel_state.h"

namespace etchwork::host {

// Makes each missing one from the default parameters, and then puts what the slots hold in force.
void EnsureBoardDefaults(KernelState& state);

}  // namespace etchwork::host
