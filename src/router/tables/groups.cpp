/*
 * Finds which pins and branches of a net touch, and records it as group numbers in the net or as a
 * table of islands beside it. Both rest on one walk over pairs of branches, but crossing diagonals
 * count as contact for islands and not for groups. Connectivity only merges numbers and gives
 * none, so nodes and branches must be numbered before it runs. A merge keeps the lesser number,
 * which is what lets a pin's group win over a loose branch's.
 */
#include "router/tables/groups.h"

#include <algorithm>
#include <numeric>

namespace etchwork::router {
namespace {

constexpr int kMostLegs = 3200;

// Says whether two diagonal legs on one layer may count as touching; they can cross between
// whole-numbered points, as (0,0)-(1,1) and (0,1)-(1,0) do.
enum class DiagonalPairs { kTouch, kNeverTouch };

bool HasViaOn(const BranchRecord& branch, int leg, const Segment& segment) {
  const auto is_via_on = [&](const BendPoint& end) {
    return end.via && OnSegment(end.at, segment);
  };
  return is_via_on(branch.points[leg]) || is_via_on(branch.points[leg + 1]);
}

bool LegsTouch(const BranchRecord& one, int one_leg, const BranchRecord& other, int other_leg,
               DiagonalPairs diagonals) {
  const Segment a = one.Leg(one_leg);
  const Segment b = other.Leg(other_leg);
  if (!a.AsBox().Meets(b.AsBox())) return false;
  // Crossing on different layers is no contact unless a via at an end of either leg lies on the
  // other.
  if (one.points[one_leg].layer != other.points[other_leg].layer) {
    return HasViaOn(one, one_leg, b) || HasViaOn(other, other_leg, a);
  }

  const bool both_diagonal = !IsOrthogonal(a.from, a.to) && !IsOrthogonal(b.from, b.to);
  return (!both_diagonal || diagonals == DiagonalPairs::kTouch) && SegmentsMeet(a, b);
}

// Calls `join` with the indices of every two branches that touch.
template <typename Join>
void ForTouchingBranches(const NetRecord& net, DiagonalPairs diagonals, Join join) {
  const auto touch = [diagonals](const BranchRecord& one, const BranchRecord& other) {
    for (int leg = 0; leg < one.LegCount(); ++leg) {
      for (int other_leg = 0; other_leg < other.LegCount(); ++other_leg) {
        if (LegsTouch(one, leg, other, other_leg, diagonals)) return true;
      }
    }
    return false;
  };

  std::vector<Box> extents;
  // Each pair comes up once, the earlier index first. `join` may change groups but not the list of
  // branches, which is being walked.
  for (const BranchRecord& branch : net.branches) {
    const auto index = static_cast<int>(extents.size());
    extents.push_back(branch.Extent());
    for (int earlier = 0; earlier < index; ++earlier) {
      if (extents[earlier].Meets(extents[index]) && touch(net.branches[earlier], branch)) {
        join(earlier, index);
      }
    }
  }
}

bool ReachesNode(const BranchRecord& branch, const NodeRecord& node) {
  const Segment pin{node.At(), node.At()};
  for (int leg = 0; leg < branch.LegCount(); ++leg) {
    if (!OnSegment(node.At(), branch.Leg(leg))) continue;
    if (node.LiesOn(branch.points[leg].layer) || HasViaOn(branch, leg, pin)) return true;
  }
  return false;
}

}  // namespace

void MergeGroups(NetRecord& net, int group, int other) {
  // The numbers must be parameters by value: callers pass a group out of the very records that are
  // renumbered here.
  const auto [kept, lost] = std::minmax(group, other);
  for (NodeRecord& node : net.nodes) {
    if (node.group == lost) node.group = kept;
  }
  for (BranchRecord& branch : net.branches) {
    if (branch.group == lost) branch.group = kept;
  }
}

void ResetNodeGroups(NetRecord& net) {
  int group = 0;
  for (NodeRecord& node : net.nodes) node.group = ++group;
}

Failure Connectivity(NetRecord& net) {
  for (const BranchRecord& branch : net.branches) {
    if (branch.LegCount() > kMostLegs) return RouterError::kBranchTooLong;

    for (const BranchEnd which : kBranchEnds) {
      const BendPoint& end = branch.EndPoint(which);
      // A via end reaches a pad on any layer; without a via the pad must lie on the layer of the
      // end.
      const NodeRecord* node = end.via ? net.NodeAt(end.at) : net.NodeAt(end.at, end.layer);
      if (node) MergeGroups(net, branch.group, node->group);
    }
  }

  ForTouchingBranches(net, DiagonalPairs::kNeverTouch, [&net](int one, int other) {
    MergeGroups(net, net.branches[one].group, net.branches[other].group);
  });
  return {};
}

std::optional<Contact> GroupAt(const NetRecord& net, GroupFilter groups, Point at, Layer layer) {
  for (const NodeRecord& node : net.nodes) {
    if (groups.Admits(node.group) && node.At() == at && node.LiesOn(layer)) {
      return Contact{node.group};
    }
  }

  // Copper on another layer is only remembered, as a later leg on `layer` still comes first.
  std::optional<Contact> beneath;
  for (const BranchRecord& branch : net.branches) {
    if (!groups.Admits(branch.group)) continue;
    for (int leg = 0; leg < branch.LegCount(); ++leg) {
      if (!OnSegment(at, branch.Leg(leg))) continue;
      if (branch.points[leg].layer == layer) return Contact{branch.group};
      beneath = Contact{branch.group, true};
    }
  }
  return beneath;
}

Islands::Islands(const NetRecord& net) : islands_(net.branches.size() + net.nodes.size()) {
  std::iota(islands_.begin(), islands_.end(), 0);
  ForTouchingBranches(net, DiagonalPairs::kTouch, [this](int one, int other) { Join(one, other); });

  const auto branch_count = static_cast<int>(net.branches.size());
  for (int branch = 0; branch < branch_count; ++branch) {
    const Box extent = net.branches[branch].Extent();
    for (int node = 0; node < net.NodeCount(); ++node) {
      if (extent.Contains(net.nodes[node].At()) &&
          ReachesNode(net.branches[branch], net.nodes[node])) {
        Join(branch, branch_count + node);
      }
    }
  }
}

bool Islands::AreKeptIn(const NetRecord& net) const {
  const std::vector<int> now = Islands(net).islands_;
  // Old table 0, 0, 2 and new 0, 1, 1 fail at member 1, which no longer shares an island with
  // member 0. Islands that have grown together pass, as with 0, 0, 0.
  for (std::size_t member = 0; member < islands_.size(); ++member) {
    if (now[member] != now[islands_[member]]) return false;
  }
  return true;
}

void Islands::Join(int member, int other) {
  const int kept = std::min(islands_[member], islands_[other]);
  const int lost = std::max(islands_[member], islands_[other]);
  // The lesser number replaces the other throughout, so each entry names its first member
  // directly, with no chain to follow.
  if (kept != lost) std::ranges::replace(islands_, lost, kept);
}

}  // namespace etchwork::router
