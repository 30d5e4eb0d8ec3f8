// A piece of a net: the traces that hang together by their copper, and the pins that they reach.
#pragma once

#include <set>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::editing::traces {

struct NetPiece {
  std::vector<TraceId> traces;
  std::set<PinId> pins;
  bool has_all_traces = false;

  bool HasAllPinsOf(const Net& net) const { return std::ssize(pins) == net.node_count; }
  bool IsAllOf(const Net& net) const { return has_all_traces && HasAllPinsOf(net); }
};

// The piece that holds this trace.
NetPiece FloodFrom(Kernel& kernel, TraceId start, NetId net);

}  // namespace etchwork::editing::traces
