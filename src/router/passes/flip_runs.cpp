#include "router/passes/flip_runs.h"

#include <optional>
#include <utility>

#include "router/tables/groups.h"

namespace etchwork::router {
namespace {

// The legs of a branch from one of its points to a later one.
struct Run {
  int branch;
  int from;
  int to;
  std::optional<int> new_via;  // An end of the branch that needs a via once the run has moved.
};

class RunFlipper {
 public:
  RunFlipper(const RoutingField& field, NetRecord& net, BoardLink& board)
      : field_(field), net_(net), board_(board) {}

  bool FlipRuns() {
    bool changed = false;
    for (int branch = 0; branch < std::ssize(net_.branches); ++branch) {
      int anchor = 0;
      for (int index = 1; index <= net_.branches[branch].LegCount(); ++index) {
        if (RunGoesOn(net_.branches[branch], anchor, index)) continue;

        const std::optional<Run> run = WorthwhileRun(branch, anchor, index);
        if (run && FlipRun(*run)) changed = true;
        if (changed) RepairViaKinds(net_.branches[branch]);
        anchor = index;
      }
    }
    return changed;
  }

 private:
  // At a via or a first point on a through pad, a run may leave on either layer.
  bool IsOpenStart(const BranchRecord& branch, int index) const {
    const BendPoint& point = branch.points[index];
    return index == 0 && net_.NodeAt(point.at) ? net_.ThroughPadAt(point.at) : point.via;
  }

  bool RunGoesOn(const BranchRecord& branch, int anchor, int index) const {
    return !branch.points[index].via && index < branch.LegCount() && IsOpenStart(branch, anchor);
  }

  // The run, if moving it saves a via or takes one to an end of the branch.
  std::optional<Run> WorthwhileRun(int branch_index, int from, int to) const {
    const BranchRecord& branch = net_.branches[branch_index];
    const bool is_last = to == branch.LegCount();
    const bool ends_on_pad = is_last && net_.ThroughPadAt(branch.points[to].at);
    const bool ends_on_via = branch.points[to].via && !ends_on_pad;

    Run run{branch_index, from, to};
    if (from == 0 && net_.NodeAt(branch.points[from].at)) {
      if (!ends_on_via || !IsOpenStart(branch, from)) return {};
    } else if (branch.points[from].via) {
      if (!ends_on_via && !ends_on_pad) run.new_via = to;
    } else {
      if (from != 0 || !ends_on_via || is_last) return {};
      run.new_via = from;
    }
    return run;
  }

  // Its legs must be free on the new layer, and the legs before and after it must lie there. An
  // inner via at which the layer does not change serves a junction, and stays.
  bool CanMove(const Run& run, Layer layer) const {
    const BranchRecord& branch = net_.branches[run.branch];
    const std::vector<BendPoint>& points = branch.points;
    if (run.from > 0 && points[run.from - 1].layer != layer) return false;
    if (run.to < branch.LegCount() &&
        (points[run.to].layer != layer || points[run.to - 1].layer == layer)) {
      return false;
    }
    if (run.new_via && !field_.ViaFitsAt(points[*run.new_via].at)) return false;

    for (int leg = run.from; leg < run.to; ++leg) {
      if (field_.SegmentBlockedWide(branch.Leg(leg), layer, points[leg].width)) return false;
    }
    return true;
  }

  // All or nothing.
  bool FlipRun(const Run& run) {
    const Layer layer = Mirrored(net_.branches[run.branch].points[run.from].layer);
    if (!CanMove(run, layer)) return false;

    NetRecord moved = net_;
    BranchRecord& branch = moved.branches[run.branch];
    for (int index = run.from; index <= run.to; ++index) {
      branch.points[index].layer = layer;
      branch.points[index].via = false;
    }
    for (int leg = run.from; leg < run.to; ++leg) {
      if (!FixJunctions(moved, branch, leg)) return false;
    }
    if (run.new_via) {
      BendPoint& end = branch.points[*run.new_via];
      end.via = !moved.NetViaAt(end.at);
    }

    if (!Islands(net_).AreKeptIn(moved)) return false;
    net_.branches = std::move(moved.branches);
    return true;
  }

  // Gives the branches that end on a moved leg a via, or takes it away, as their layer requires.
  // Fails when a new one does not fit.
  bool FixJunctions(NetRecord& moved, const BranchRecord& branch, int leg) const {
    for (BranchRecord& other : moved.branches) {
      if (&other == &branch) continue;
      for (const BranchEnd which : kBranchEnds) {
        BendPoint& end = other.EndPoint(which);
        if (!OnSegment(end.at, branch.Leg(leg)) || moved.ThroughPadAt(end.at)) continue;

        end.via = end.layer != branch.points[leg].layer;
        if (end.via && !net_.NetViaAt(end.at) && !field_.ViaFitsAt(end.at)) return false;
      }
    }
    return true;
  }

  // A trace that changes layer with neither a via nor a pin gets the via that it lacks.
  void RepairViaKinds(BranchRecord& branch) {
    for (int index = 1; index < branch.LegCount(); ++index) {
      BendPoint& point = branch.points[index];
      if (point.via || point.layer == branch.points[index - 1].layer) continue;
      if (!field_.ViaFitsAt(point.at)) continue;

      point.via = true;
      board_.ShowRepair(branch.Leg(index - 1));
    }
  }

  const RoutingField& field_;
  NetRecord& net_;
  BoardLink& board_;
};

}  // namespace

// Where copper forms a ring, vias could chase each other round it for ever; hence the limit.
bool FlipAllRuns(const RoutingField& field, NetRecord& net, BoardLink& board) {
  RunFlipper flipper(field, net, board);
  const int most_sweeps = net.PointCount();
  int sweeps = 0;
  while (sweeps < most_sweeps && flipper.FlipRuns()) ++sweeps;
  return sweeps > 0;
}

}  // namespace etchwork::router
