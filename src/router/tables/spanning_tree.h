// The tree that says to which other pin each pin of a net is to be connected.
#pragma once

#include <span>

#include "router/tables/net_record.h"

namespace etchwork::router {

inline constexpr int kMostNodes = 3200;  // Of one net.

// Sets each node's parent. The tree grows from the first node by the nearest pair; of equal pairs
// the earlier tree node wins, then the earlier outside node.
void BuildSpanningTree(std::span<NodeRecord> nodes);

}  // namespace etchwork::router
