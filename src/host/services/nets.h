// The groups into which the codes of NetOp fall. Each refuses the codes of the others.
#pragma once

#include "host/services/call.h"
#include "host/services/kernel_state.h"
#include "kernel/codes/nets.h"

namespace etchwork::host {

bool ServeNetNodes(KernelState& state, NetCode code, Call& call);
bool ServeNetDrawing(KernelState& state, NetCode code, Call& call);

}  // namespace etchwork::host
