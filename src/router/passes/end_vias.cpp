#include "router/passes/end_vias.h"

#include <optional>
#include <utility>

#include "router/tables/groups.h"

namespace etchwork::router {
namespace {

// The branch on the other layer, and its last point that is not beyond the via.
struct Carrier {
  const BranchRecord* branch;
  int point;
};

// The points that an end runs on through, the nearest first.
struct Extension {
  std::vector<BendPoint> points;
  int length = 0;
};

// Nothing if the via is one that another branch has too.
std::optional<Carrier> FindCarrier(const NetRecord& net, const BendPoint& via) {
  for (const BranchRecord& branch : net.branches) {
    for (int leg = 0; leg < branch.LegCount(); ++leg) {
      const BendPoint& start = branch.points[leg];
      const BendPoint& end = branch.points[leg + 1];
      if (&start == &via || &end == &via) break;
      if (!OnSegment(via.at, branch.Leg(leg))) continue;

      if ((start.via && start.at == via.at) || (end.via && end.at == via.at)) return {};
      if (start.layer == via.layer) break;
      return Carrier{&branch, end.at == via.at ? leg + 1 : leg};
    }
  }
  return {};
}

// Follows the carrier from its point `first` by steps of `way`. Of no length when it is blocked or
// leads to no place where the layers meet.
Extension Follow(const RoutingField& field, const NetRecord& net, const BendPoint& via,
                 const BranchRecord& carrier, int first, int way) {
  Extension extension;
  Point at = via.at;
  for (int index = first; index >= 0 && index <= carrier.LegCount(); index += way) {
    const BendPoint& next = carrier.points[index];
    if (field.SegmentBlockedWide({at, next.at}, via.layer, via.width)) return {};
    if (next.at != at) extension.points.push_back({next.at, via.layer, via.width});
    extension.length += CityBlockLength(at, next.at);
    at = next.at;

    const bool is_end = index == (way < 0 ? 0 : carrier.LegCount());
    if (next.via || net.ThroughPadAt(at) || (is_end && net.NetViaAt(at))) return extension;
  }
  return {};
}

// Changes nothing if that would part the net.
void Extend(NetRecord& net, int branch_index, BranchEnd which, const Extension& extension) {
  NetRecord extended = net;
  BranchRecord& branch = extended.branches[branch_index];
  branch.EndPoint(which).via = false;

  const std::vector<BendPoint>& added = extension.points;
  if (which == BranchEnd::kFirst) {
    branch.points.insert(branch.points.begin(), added.rbegin(), added.rend());
  } else {
    branch.points.insert(branch.points.end(), added.begin(), added.end());
  }
  if (Islands(net).AreKeptIn(extended)) net.branches = std::move(extended.branches);
}

// Takes the shorter of the two ways along the carrier; of two equal ways, neither.
bool ExtendAlongCarrier(const RoutingField& field, NetRecord& net, int branch, BranchEnd which,
                        int most_points) {
  const BendPoint& via = net.branches[branch].EndPoint(which);
  const std::optional<Carrier> carrier = FindCarrier(net, via);
  if (!carrier) return false;

  const Extension backward = Follow(field, net, via, *carrier->branch, carrier->point, -1);
  const Extension forward = Follow(field, net, via, *carrier->branch, carrier->point + 1, 1);
  if (backward.length == forward.length) return forward.length > 0;

  const bool forward_wins =
      backward.length == 0 || (forward.length > 0 && forward.length < backward.length);
  const Extension& shorter = forward_wins ? forward : backward;
  if (net.PointCount() + std::ssize(shorter.points) <= most_points) {
    Extend(net, branch, which, shorter);
  }
  return true;
}

}  // namespace

bool ReduceEndVias(const RoutingField& field, NetRecord& net, int spare_points) {
  const int most_points = net.PointCount() + spare_points;
  bool found = false;
  for (int branch = 0; branch < std::ssize(net.branches); ++branch) {
    for (const BranchEnd which : kBranchEnds) {
      if (!net.branches[branch].EndPoint(which).via) continue;
      if (ExtendAlongCarrier(field, net, branch, which, most_points)) found = true;
    }
  }
  return found;
}

}  // namespace etchwork::router
