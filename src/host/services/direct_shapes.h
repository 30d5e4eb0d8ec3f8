// The direct drawing codes of DisplayOp: each call describes one shape.
#pragma once

#include <optional>

#include "host/screen/shape.h"
#include "host/services/call.h"
#include "host/services/kernel_state.h"
#include "kernel/codes/display.h"

namespace etchwork::host {

// In the direct colour and line style. Nothing for a code that draws nothing.
std::optional<Shape> TakeDirectShape(const KernelState& state, DisplayCode code, Call& call);

}  // namespace etchwork::host
