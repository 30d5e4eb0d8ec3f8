// The large groups of SymbolOp's codes. The code has been taken from the call; one that is not
// of the group gives nothing, and leaves the call's arguments untouched.
#pragma once

#include <optional>

#include "host/services/call.h"
#include "host/services/kernel_state.h"
#include "kernel/codes/symbols.h"

namespace etchwork::host {

std::optional<bool> ServePadCode(SymbolCode code, KernelState& state, Call& call);
std::optional<bool> ServeElementCode(SymbolCode code, KernelState& state, Call& call);
std::optional<bool> ServeSearchCode(SymbolCode code, KernelState& state, Call& call);

}  // namespace etchwork::host
