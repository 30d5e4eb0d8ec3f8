// The groups into which the codes of TraceOp fall. Each refuses the codes of the others.
#pragma once

#include "host/services/call.h"
#include "host/services/kernel_state.h"
#include "kernel/codes/traces.h"

namespace etchwork::host {

bool ServeTraceSearch(const KernelState& state, TraceCode code, Call& call);
bool ServeTraceMarks(KernelState& state, TraceCode code, Call& call);
bool ServeTraceDrawing(KernelState& state, TraceCode code, Call& call);

// These put a record into the results, or fail when there is nothing to tell.
bool GiveTrace(const StoredTrace* trace, RecordResult& record);
bool GiveStoredPoint(std::optional<PointAddress> address, RecordResult& record);

// Gives nothing once the trace is gone.
ShapeSource TraceSource(const Database& database, TraceId id, int points = kPointKindBits,
                        Point offset = {});

}  // namespace etchwork::host
