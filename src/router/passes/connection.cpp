/*
 * Turns a trace of grid cells into a branch whose ends lie on the net's copper, then records it.
 * SnapToCopper builds the Connection and leaves the net as it was; StoreConnection enters it in
 * the tables, merges the two groups and writes to the board. Group filters keep the ends apart:
 * the first must meet the source group, the last a different one.
 */
#include "router/passes/connection.h"

#include <algorithm>

#include "router/tables/groups.h"

namespace etchwork::router {
namespace {

// The nearest point on the centre line of a track that the wave has marked in the cell at `at`.
std::optional<Point> TrackInCell(const NetRecord& net, GroupFilter groups, Point at, Layer layer) {
  std::optional<Point> nearest;
  for (const BranchRecord& branch : net.branches) {
    if (!groups.Admits(branch.group)) continue;
    for (int leg = 0; leg < branch.LegCount(); ++leg) {
      if (branch.points[leg].layer != layer) continue;
      if (!OnSegment(CellOf(at), FieldLine(branch.Leg(leg)))) continue;

      const Point point = NearestOnLeg(branch.Leg(leg), at);
      if (!nearest || SquaredDistance(point, at) < SquaredDistance(*nearest, at)) nearest = point;
    }
  }
  return nearest;
}

// A node in the cell wins over a track, and a track on the end's own layer over one on the other
// layer.
std::optional<Point> CopperInCell(const NetRecord& net, GroupFilter groups, const BendPoint& end) {
  for (const NodeRecord& node : net.nodes) {
    if (groups.Admits(node.group) && node.LiesOn(end.layer) &&
        CellOf(node.At()) == CellOf(end.at)) {
      return node.At();
    }
  }
  if (const auto track = TrackInCell(net, groups, end.at, end.layer)) return track;
  return TrackInCell(net, groups, end.at, Mirrored(end.layer));
}

// Leads the last of the points onto the copper in its cell, first in y and then in x, and gives the
// group that it meets.
std::optional<int> SnapEnd(std::vector<BendPoint>& points, const NetRecord& net,
                           GroupFilter groups) {
  // A copy, since push_back below may move the storage that a reference would point into.
  const BendPoint end = points.back();
  const std::optional<Point> copper = CopperInCell(net, groups, end);
  if (!copper) return {};

  // From (100, 100) to copper at (110, 120) this adds (100, 120) and then (110, 120); a step that
  // would repeat the last point is left out.
  for (const Point at : {Point{end.at.x, copper->y}, *copper}) {
    if (at != points.back().at) points.push_back({at, end.layer, end.width});
  }
  const std::optional<Contact> contact = GroupAt(net, groups, *copper, end.layer);
  if (!contact) return {};

  points.back().via = contact->needs_via;
  return contact->group;
}

}  // namespace

std::optional<Connection> SnapToCopper(const NetRecord& net, int source_group,
                                       const FoundTrace& trace, int width) {
  if (trace.size() < 2) return {};

  std::vector<BendPoint> points;
  for (const FoundPoint& point : trace) {
    points.push_back({CoordOf(point.cell), point.layer, width, point.via});
  }

  // SnapEnd works on the back of the list, so the list is turned round for the source and back
  // again for the target.
  std::ranges::reverse(points);
  const std::optional<int> source = SnapEnd(points, net, GroupFilter::Only(source_group));
  std::ranges::reverse(points);
  const std::optional<int> target = SnapEnd(points, net, GroupFilter::Except(source_group));

  // Each end may add two points, so the limit is tested last: a trace of two can grow to six.
  if (!source || !target || points.size() > kFoundTraceCapacity) return {};
  return Connection{{points, source_group}, *target};
}

Failure StoreConnection(Job& job, NetRecord& net, const Connection& connection) {
  const BranchRecord& branch = connection.branch;
  // Comes first, so that a failure returns before the groups are merged or the board is written.
  if (const Failure failure = job.tables.AddBranch(net, branch)) return failure;

  MergeGroups(net, branch.group, connection.reached_group);
  job.board.WriteRoutedBranch(net, branch, Shown::kYes);
  for (const BranchEnd which : kBranchEnds) {
    const BendPoint& end = branch.EndPoint(which);
    // An end on a track has no node to mark.
    if (const NodeRecord* node = net.NodeAt(end.at, end.layer)) {
      job.board.MarkNodeConnected(net, static_cast<int>(node - net.nodes.data()));
    }
  }
  return {};
}

}  // namespace etchwork::router
