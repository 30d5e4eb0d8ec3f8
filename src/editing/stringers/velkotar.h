// VELKOTAR leads the surface-mount pads of a net out to vias with short straight traces.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunVelkotar(Machine& machine);

}  // namespace etchwork
