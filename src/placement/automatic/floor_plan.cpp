/*
 * Finds places for components one at a time on a board that fills up. Each search builds the free
 * nodes anew from taken_, so a placed component must go through Occupy before the next search.
 * Unconnected components take the first free node in a square around the origin; connected ones
 * compare the cost of nodes near their nets. Both put the snapped box's least corner on a node and
 * derive the component's origin from that.
 */
#include "placement/automatic/floor_plan.h"

#include <algorithm>
#include <cstdlib>

#include "placement/components.h"

namespace etchwork::placement {
namespace {

// The rotations of a mode, in groups that need the same room and so share a search. That search is
// made for the group's last rotation. Of equally good ones, the earlier wins.
std::vector<std::vector<int>> RotationGroups(PlacementMode mode) {
  switch (mode) {
    case PlacementMode::kEvenTurns:
      return {{2, 0}};
    case PlacementMode::kOddTurns:
      return {{3, 1}};
    case PlacementMode::kAnyTurn:
      return {{2, 0}, {3, 1}};
    default:
      return {{static_cast<int>(mode)}};
  }
}

}  // namespace

// job and method are kept by reference and must outlive the plan, while the zones are copied
// because taken_ grows. extent_ is worked out from board_, which must stay declared before it.
FloorPlan::FloorPlan(Kernel& kernel, const HandOver& job, const Method& method)
    : kernel_(kernel),
      job_(job),
      method_(method),
      board_(kernel.GetBoardOutline().value_or(BoardOutline{}).box),
      extent_(std::max(board_.Width(), board_.Height())),
      taken_(job.zones) {}

std::optional<Placement> FloorPlan::FindFirstPlace(ComponentId component) {
  int radius = 0;
  return FindInSquare(component, radius, 1);
}

std::optional<Placement> FloorPlan::FindUnconnectedPlace(ComponentId component) {
  // The radius is kept between calls, so later components do not go back to a smaller square.
  return FindInSquare(component, unconnected_radius_, kRadiusStep);
}

std::optional<Placement> FloorPlan::FindConnectedPlace(ComponentId component,
                                                       const Wiring& wiring) {
  std::optional<Offer> best;
  for (const std::vector<int>& rotations : RotationGroups(job_.flags.Mode(component))) {
    const std::optional<Offer> offer = BestCandidate(component, wiring, rotations);
    if (offer && (!best || offer->cost < best->cost)) best = offer;
  }
  if (!best) return {};
  return best->placement;
}

void FloorPlan::Occupy(ComponentId component) {
  const Box box = ComponentBox(kernel_, component);
  const Point clearance{job_.setup.clearance[kX], job_.setup.clearance[kY]};
  // The clearance goes on both sides: with 20, a box from 100 to 300 takes 80 to 320.
  taken_.push_back({box.least - clearance, box.greatest + clearance});
}

Placement FloorPlan::Orientation(ComponentId component, int rotation) const {
  return {.rotation = rotation, .mirrored = job_.flags.Has(component, kMirrored)};
}

Box FloorPlan::SnappedBox(ComponentId component, int rotation) {
  return SnappedBoxAtOrigin(kernel_, component, Orientation(component, rotation),
                            job_.setup.SnapStep());
}

FreeNodes FloorPlan::NodesFor(ComponentId component, int rotation) {
  const Grid& grid = job_.setup.grids[job_.flags.GridNumber(component)];
  const Box box = SnappedBox(component, rotation);
  const Point size{std::abs(box.Width()), std::abs(box.Height())};
  return FreeNodes(NodeLines(grid, rotation, job_.setup.SnapStep()), size, board_, taken_);
}

std::optional<Placement> FloorPlan::FindInSquare(ComponentId component, int& radius, int growth) {
  // One rotation is tried here, the last of the first group: 0 for a component that may turn any
  // way.
  const int rotation = RotationGroups(job_.flags.Mode(component)).front().back();
  const FreeNodes nodes = NodesFor(component, rotation);
  const std::optional<int> nearest = nodes.NearestRadius();
  if (!nearest) return {};

  while (radius < *nearest) radius += growth;
  // In steps of 50, a nearest node at 130 brings the radius from 100 to 150. The raised radius
  // stays with the caller even when it proves too large.
  if (radius >= extent_) return {};

  // The square reaches the nearest free node, so the list is not empty; its first entry has the
  // least y, then the least x.
  const Point node = nodes.GridCandidates({Box{}.Grown(radius)}).front();
  Placement placement = Orientation(component, rotation);
  // With the least corner at (-30, -20), node (100, 50) gives the origin (130, 70).
  placement.origin = node - SnappedBox(component, rotation).least;
  return placement;
}

std::vector<Point> FloorPlan::SearchNearNets(const FreeNodes& nodes, const Wiring& wiring) const {
  // wider_radius has to return more than it is given, or a search that finds nothing would not
  // end.
  for (int radius = kRadiusStep; radius < extent_ && FitsWord(radius);
       radius = method_.wider_radius(radius)) {
    std::vector<Point> candidates = nodes.GridCandidates(RegionNearNets(wiring, radius, board_));
    // The first radius with a free node ends the search, so a cheaper node farther out is not
    // looked for.
    if (!candidates.empty()) return candidates;
  }
  return {};
}

std::optional<FloorPlan::Offer> FloorPlan::BestCandidate(ComponentId component,
                                                         const Wiring& wiring,
                                                         const std::vector<int>& rotations) {
  std::vector<Placement> at_origin;  // With the snapped corner there.
  for (const int rotation : rotations) {
    at_origin.push_back(Orientation(component, rotation));
    at_origin.back().origin = -SnappedBox(component, rotation).least;
  }

  std::optional<Offer> best;
  for (const Point node : SearchNearNets(NodesFor(component, rotations.back()), wiring)) {
    for (Placement placement : at_origin) {
      placement.origin += node;
      const int cost = PositionCost(wiring, placement.origin, placement.rotation);
      if (!best || cost < best->cost) best = Offer{placement, cost};
    }
  }
  return best;
}

}  // namespace etchwork::placement
