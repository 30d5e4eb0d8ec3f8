// The codes of ComponentOp that look for a component, and the records in which they answer.
#pragma once

#include <optional>

#include "host/services/call.h"
#include "host/services/kernel_state.h"
#include "kernel/codes/components.h"

namespace etchwork::host {

// The code has been taken from the call. One that is no search gives nothing, and leaves the
// call's arguments untouched.
std::optional<bool> ServeComponentSearch(ComponentCode code, const KernelState& state, Call& call);

void PutComponent(const StoredComponent& component, Call& call);
void PutNameLabel(const NameLabel& label, Call& call);

}  // namespace etchwork::host
