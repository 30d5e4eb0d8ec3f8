#include "router/passes/pre_routers.h"

#include <algorithm>
#include <span>
#include <utility>

#include "router/field/copper.h"
#include "router/passes/connection.h"
#include "router/passes/dogleg.h"

namespace etchwork::router {
namespace {

constexpr std::size_t kMostCandidates = 3200;  // The rest is left to the Lee router.

// Two nodes that the tree joins, on one row or column and both on the layer of that direction.
struct AlignedCandidate {
  NetRecord* net;
  const NodeRecord* from;
  const NodeRecord* to;
  Axis axis;

  Segment Line() const { return {from->At(), to->At()}; }
};

// The points of a track for the line, if there is room for one.
using TrackFinder = std::optional<std::vector<Point>> (*)(const RoutingField&, Axis,
                                                          const Segment& line, int width);

std::optional<std::vector<Point>> FindStraightTrack(const RoutingField& field, Axis axis,
                                                    const Segment& line, int width) {
  if (field.SegmentBlocked(line, LayerAlong(axis, field), width)) return {};
  return std::vector{line.from, line.to};
}

// In the order of the nets and their nodes, each from the node to its parent.
std::vector<AlignedCandidate> CollectCandidates(Job& job) {
  std::vector<AlignedCandidate> candidates;
  for (NetRecord& net : job.tables.SelectedNets()) {
    for (const NodeRecord& node : net.nodes) {
      const NodeRecord& parent = net.nodes[node.parent];
      if (node.group == parent.group) continue;

      for (const Axis axis : {Axis::kColumn, Axis::kRow}) {
        const Layer layer = LayerAlong(axis, job.field);
        const bool aligned = AsRow(axis, node.At()).y == AsRow(axis, parent.At()).y;
        if (aligned && node.LiesOn(layer) && parent.LiesOn(layer)) {
          candidates.push_back({&net, &node, &parent, axis});
        }
      }
    }
  }
  return candidates;
}

// Those of one axis: row by row from the bottom and each from left to right, or likewise by column.
std::vector<AlignedCandidate> SortCandidates(std::span<const AlignedCandidate> all, Axis axis) {
  std::vector<AlignedCandidate> sorted;
  for (AlignedCandidate candidate : all) {
    if (candidate.axis != axis || sorted.size() == kMostCandidates) continue;
    if (AsRow(axis, candidate.to->At()).x < AsRow(axis, candidate.from->At()).x) {
      std::swap(candidate.from, candidate.to);
    }
    sorted.push_back(candidate);
  }

  std::ranges::stable_sort(sorted, {}, [axis](const AlignedCandidate& candidate) {
    const Point start = AsRow(axis, candidate.from->At());
    return std::pair(start.y, start.x);
  });
  return sorted;
}

// Says whether the pass may go on.
bool RouteCandidate(Job& job, const AlignedCandidate& candidate, TrackFinder find_track) {
  NetRecord& net = *candidate.net;
  const int width = job.board.TrackWidth(net);
  LiftedNet lifted(job.field, net);
  lifted.ClearPad(candidate.from->pad);
  lifted.ClearPad(candidate.to->pad);

  job.board.ShowConnection(candidate.Line(), true);
  const auto track = find_track(job.field, candidate.axis, candidate.Line(), width);
  job.board.ShowConnection(candidate.Line(), false);
  if (!track) return true;

  Connection connection{{.group = candidate.from->group}, candidate.to->group};
  for (const Point at : *track) {
    connection.branch.points.push_back({at, LayerAlong(candidate.axis, job.field), width});
  }
  if (const Failure failure = StoreConnection(job, net, connection)) {
    job.board.ShowError(*failure);
    return false;
  }
  return !job.board.TakeKey();
}

void RouteCandidates(Job& job, std::span<const AlignedCandidate> candidates,
                     TrackFinder find_track) {
  for (const AlignedCandidate& candidate : candidates) {
    if (candidate.from->group == candidate.to->group) continue;
    if (!RouteCandidate(job, candidate, find_track)) break;
  }
  job.board.ClearMessage();
}

}  // namespace

void HeuristicSimple(Job& job) {
  job.board.ShowMessage("Heuristic simple in progress ...");
  RouteCandidates(job, CollectCandidates(job), FindStraightTrack);
}

void MemoryRouter(Job& job) {
  job.board.ShowMessage("Memory router in progress ...");
  const std::vector<AlignedCandidate> candidates = CollectCandidates(job);

  job.board.ShowMessage("Horizontal memory router in progress ...");
  RouteCandidates(job, SortCandidates(candidates, Axis::kRow), FindDogleg);

  job.board.ShowMessage("Vertical memory router in progress ...");
  RouteCandidates(job, SortCandidates(candidates, Axis::kColumn), FindDogleg);
}

}  // namespace etchwork::router
