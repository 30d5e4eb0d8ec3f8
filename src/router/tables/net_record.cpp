/*
 * Answers questions about a net by walking its nodes and branches anew at each call, so nothing
 * has to be kept in step when they change.
 */
#include "router/tables/net_record.h"

#include <algorithm>

namespace etchwork::router {

Box BranchRecord::Extent() const {
  // Starts from the first point, so the branch must have one.
  Box extent{points.front().at, points.front().at};
  for (const BendPoint& point : points) extent = extent.Joined(point.at);
  return extent;
}

int NetRecord::PointCount() const {
  int count = 0;
  for (const BranchRecord& branch : branches) count += static_cast<int>(branch.points.size());
  return count;
}

// Each connection leaves one more node in a group that does not bear its own number.
int NetRecord::RoutedConnections() const {
  int count = 0;
  // Groups 1, 1, 3 give one connection, made by node 2. This holds only while nodes start as 1, 2,
  // 3 and merges keep the lesser number.
  for (int index = 0; index < NodeCount(); ++index) count += nodes[index].group != index + 1;
  return count;
}

const NodeRecord* NetRecord::NodeAt(Point at, std::optional<Layer> layer) const {
  const auto found = std::ranges::find_if(nodes, [&](const NodeRecord& node) {
    return node.At() == at && (!layer || node.LiesOn(*layer));
  });
  // Points into `nodes`, so it holds only until that list changes.
  return found == nodes.end() ? nullptr : &*found;
}

bool NetRecord::ThroughPadAt(Point at) const {
  return std::ranges::any_of(
      nodes, [at](const NodeRecord& node) { return node.At() == at && !node.only_layer; });
}

bool NetRecord::NetViaAt(Point at) const {
  return std::ranges::any_of(branches, [at](const BranchRecord& branch) {
    return std::ranges::any_of(
        branch.points, [at](const BendPoint& point) { return point.via && point.at == at; });
  });
}

bool NetRecord::IsOnRoutingLayers() const {
  // A net without branches passes.
  return std::ranges::all_of(branches, [](const BranchRecord& branch) {
    return std::ranges::all_of(branch.points, IsRoutingLayer, &BendPoint::layer);
  });
}

}  // namespace etchwork::router
