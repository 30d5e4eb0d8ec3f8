/*
 * Collects the traces of a net that touch one another, by a breadth-first walk whose marks are
 * trace flags in the kernel.
 */
#include "editing/traces/net_piece.h"

namespace etchwork::editing::traces {
namespace {

constexpr int kTouchDistance = 10;
constexpr int kFloodMarks = kTraceReached | kTraceNewlyReached;

}  // namespace

NetPiece FloodFrom(Kernel& kernel, TraceId start, NetId net) {
  std::vector<TraceId> unreached;
  for (const Trace& trace : kernel.NetTraces(net)) {
    // A mark left from before would count as reached below, so the marks go before the walk
    // starts.
    kernel.SetTraceFlags(trace.id, ClearBits(kFloodMarks));
    if (trace.id != start) unreached.push_back(trace.id);
  }

  NetPiece piece{.traces = {start}};
  // The list is result and queue in one: traces appended in the body get their own turn later. The
  // walk ends early once no trace is left to find.
  for (std::size_t next = 0; next < piece.traces.size() && !unreached.empty(); ++next) {
    kernel.MarkTouchingTraces(piece.traces[next], net, kTouchDistance);
    std::erase_if(unreached, [&](TraceId trace) {
      const bool reached = (kernel.GetTrace(trace)->flags & kTraceReached) != 0;
      if (reached) piece.traces.push_back(trace);
      return reached;
    });
  }
  piece.has_all_traces = unreached.empty();

  for (const TraceId trace : piece.traces) {
    kernel.SetTraceFlags(trace, ClearBits(kFloodMarks));
    for (const StoredPoint& point : kernel.StoredPoints(trace)) {
      if (point.anchor.IsPin()) piece.pins.insert(point.anchor.Pin());
    }
  }
  return piece;
}

}  // namespace etchwork::editing::traces
