// The last step of making a connection: from a found trace to a branch in the tables and a trace
// on the board.
#pragma once

#include <optional>

#include "router/passes/job.h"
#include "router/search/found_trace.h"

namespace etchwork::router {

struct Connection {
  BranchRecord branch;  // It has the group that it starts from.
  int reached_group = 0;
};

// Puts the trace into mils and leads its ends exactly onto the pins or tracks in their cells, with
// a via where such a track lies on the other layer. Nothing if an end meets no copper, or if that
// takes too many points.
std::optional<Connection> SnapToCopper(const NetRecord& net, int source_group,
                                       const FoundTrace& trace, int width);

// The net must be lifted. Changes nothing when a table is full.
[[nodiscard]] Failure StoreConnection(Job& job, NetRecord& net, const Connection& connection);

}  // namespace etchwork::router
