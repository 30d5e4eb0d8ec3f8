// The services behind the dispatcher. Each reads its code and arguments from the call, leaves its
// results there and says whether it succeeded; the dispatcher turns that into `Status`.
#pragma once

#include "host/services/call.h"
#include "host/services/kernel_state.h"

namespace etchwork::host {

bool ServeSystemString(KernelState& state, Call& call);
bool ServeMenuOp(KernelState& state, Call& call);
bool ServeDisplayOp(KernelState& state, Call& call);

bool ServeLoadModule(KernelState& state, Call& call);
bool ServeCallModule(KernelState& state, Call& call);
bool ServeSendDriverString(KernelState& state, Call& call);
bool ServeSpoolerOp(KernelState& state, Call& call);

bool ServeTextOp(KernelState& state, Call& call);
bool ServeSymbolOp(KernelState& state, Call& call);
bool ServeComponentOp(KernelState& state, Call& call);
bool ServeTraceOp(KernelState& state, Call& call);
bool ServeDeviceOp(KernelState& state, Call& call);
bool ServeSchematicComponentOp(KernelState& state, Call& call);
bool ServeNetOp(KernelState& state, Call& call);
bool ServeViaOp(KernelState& state, Call& call);
bool ServePageOp(KernelState& state, Call& call);

}  // namespace etchwork::host
