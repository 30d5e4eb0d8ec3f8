#include "router/passes/smoothing.h"

#include <algorithm>

#include "router/tables/groups.h"

namespace etchwork::router {
namespace {

// The leg that will stand for all that lies between its ends.
using Chord = Segment;

// How many legs lie between the two that form a corner.
constexpr int kPointCorner = 0;
constexpr int kLegCorner = 1;

class Smoother {
 public:
  Smoother(const RoutingField& field, NetRecord& net, int spare_points)
      : field_(field), net_(net), spare_points_(spare_points) {}

  bool Run() {
    bool changed = DropStraightPoints();
    while (true) {
      bool again = CutTableCorners();
      again |= DropStraightPoints();
      again |= SlideMiddleLegs();
      again |= CutTableCorners();
      again |= DropStraightPoints();
      if (!again) return changed;
      changed = true;
    }
  }

 private:
  bool DropStraightPoints() {
    bool changed = false;
    for (BranchRecord& branch : net_.branches) {
      for (int index = 1; index < branch.LegCount();) {
        if (IsNeedless(branch, index)) {
          branch.points.erase(branch.points.begin() + index);
          ++spare_points_;
          index = std::max(index - 1, 1);
          changed = true;
        } else {
          ++index;
        }
      }
    }
    return changed;
  }

  bool CutTableCorners() { return Shorten(kPointCorner); }
  bool SlideMiddleLegs() { return Shorten(kLegCorner); }

  // Replaces every corner of so many legs by its deepest free chord.
  bool Shorten(int corner_legs) {
    bool changed = false;
    for (BranchRecord& branch : net_.branches) {
      for (int first = 1; first + corner_legs < branch.LegCount(); ++first) {
        const int last = first + corner_legs;
        const std::optional<Chord> chord = DeepestChord(branch, first, last);
        if (chord && Replace(branch, first, last, *chord)) changed = true;
      }
    }
    return changed;
  }

  // A plain inner point, not on a pin, at which neither layer nor width changes.
  bool IsMovable(const BranchRecord& branch, int index) const {
    const BendPoint& point = branch.points[index];
    const BendPoint& previous = branch.points[index - 1];
    return !point.via && point.layer == previous.layer && point.width == previous.width &&
           !net_.NodeAt(point.at);
  }

  // It lies on a straight line, repeats the next point, or is the tip of a spur that nothing needs.
  bool IsNeedless(const BranchRecord& branch, int index) const {
    const Point previous = branch.points[index - 1].at;
    const Point point = branch.points[index].at;
    const Point next = branch.points[index + 1].at;
    const Point arriving = Direction8(previous, point);
    const Point leaving = Direction8(point, next);
    if (leaving == arriving || point == next) return IsMovable(branch, index);
    if (leaving != -arriving || !IsMovable(branch, index)) return false;

    const int spur = std::min(LegLength(point, previous), LegLength(point, next));
    return FreeLegLength(branch, index, index + 1) >= spur;
  }

  // How far the leg from point `from` to its neighbour `to` is clear of pins and junctions.
  int FreeLegLength(const BranchRecord& branch, int from, int to) const {
    const Segment leg{branch.points[from].at, branch.points[to].at};
    int length = LegLength(leg.from, leg.to);
    const auto stop_at = [&](Point at) {
      if (OnSegment(at, leg)) length = std::min(length, LegLength(leg.from, at));
    };

    for (const NodeRecord& node : net_.nodes) stop_at(node.At());
    for (const BranchRecord& other : net_.branches) {
      if (&other == &branch) continue;
      for (const BranchEnd which : kBranchEnds) {
        const BendPoint& end = other.EndPoint(which);
        if (end.via || end.layer == branch.points[from].layer) stop_at(end.at);
      }
    }
    return length;
  }

  // How far the points `first` and `last` may travel outwards along their legs; 0 unless these
  // legs form a sharp angle.
  int CornerReach(const BranchRecord& branch, int first, int last) const {
    const std::vector<BendPoint>& points = branch.points;
    const Point back = Direction8(points[first].at, points[first - 1].at);
    const Point on = Direction8(points[last].at, points[last + 1].at);
    if (!IsSharpAngle(back, on) || !IsMovable(branch, first) || !IsMovable(branch, last)) return 0;

    if (first != last) {
      const Point middle = Direction8(points[first].at, points[last].at);
      if (middle == Point{} || middle == -back || middle == on) return 0;
      if (FreeLegLength(branch, first, last) < LegLength(points[first].at, points[last].at)) {
        return 0;
      }
    }
    return std::min(FreeLegLength(branch, first, first - 1), FreeLegLength(branch, last, last + 1));
  }

  std::optional<Chord> DeepestChord(const BranchRecord& branch, int first, int last) const {
    const BendPoint& start = branch.points[first];
    const Point end = branch.points[last].at;
    const Point back = Direction8(start.at, branch.points[first - 1].at);
    const Point on = Direction8(end, branch.points[last + 1].at);
    const int reach = CornerReach(branch, first, last);

    std::optional<Chord> deepest;
    for (int depth = kCellPitch; depth <= reach; depth += kCellPitch) {
      const Chord chord{start.at + back * depth, end + on * depth};
      if (!IsOctilinear(chord.from, chord.to)) break;
      if (field_.SegmentBlockedWide(chord, start.layer, start.width)) break;
      deepest = chord;
    }
    return deepest;
  }

  // Changes nothing when that needs a point and none is left.
  bool Replace(BranchRecord& branch, int first, int last, const Chord& chord) {
    std::vector<BendPoint>& points = branch.points;
    const BendPoint style = points[first];
    std::vector<BendPoint> ends;
    if (chord.from != points[first - 1].at) ends.push_back({chord.from, style.layer, style.width});
    if (chord.to != points[last + 1].at) ends.push_back({chord.to, style.layer, style.width});

    const int growth = static_cast<int>(ends.size()) - (last - first + 1);
    if (growth > spare_points_) return false;
    spare_points_ -= growth;
    points.insert(points.erase(points.begin() + first, points.begin() + last + 1), ends.begin(),
                  ends.end());
    return true;
  }

  const RoutingField& field_;
  NetRecord& net_;
  int spare_points_;
};

}  // namespace

// Tracks drawn by hand may be joined where no branch ends, as by crossing. Such a net stays as it
// is if smoothing would part them.
bool SmoothBranches(const RoutingField& field, NetRecord& net, int spare_points) {
  const Islands islands(net);
  const std::vector<BranchRecord> before = net.branches;
  if (!Smoother(field, net, spare_points).Run()) return false;
  if (islands.AreKeptIn(net)) return true;

  net.branches = before;
  return false;
}

}  // namespace etchwork::router
