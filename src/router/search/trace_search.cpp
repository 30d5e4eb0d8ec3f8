/*
 * Walks back from each target cell to a source cell through the labels in the field, and turns the
 * cheapest walk into corner and via points. Walker keeps the current way as a stack of cells: a
 * move that fits pushes an entry, a dead end pops one. Each entry remembers which moves it has
 * tried and the cost so far, so backing up needs no recalculation. BuildFoundTrace then reads the
 * best stack from its top, the source, down to the target.
 */
#include "router/search/trace_search.h"

#include <array>
#include <cstdint>

#include "router/search/lee_wave.h"

namespace etchwork::router {
namespace {

constexpr int kStepCost = 1;
constexpr int kCostBound = 32000;
constexpr int kBacktracksOfViewing = 1000;
constexpr std::size_t kLongestWalk = 4000;

// Opposite moves differ in their lowest bit.
enum Move { kLeft, kRight, kUp, kDown, kLayerChange, kMoveCount };
enum class MoveKind { kHorizontal, kVertical, kLayerChange };

using MoveOrder = std::array<Move, kMoveCount>;
// The layer's own direction comes first, then a via, and only then a step against the direction.
// Since the first complete walk counts, this order shapes the result as much as the prices do.
constexpr MoveOrder kOrderOnHor{kLeft, kRight, kLayerChange, kUp, kDown};
constexpr MoveOrder kOrderOnVer{kUp, kDown, kLayerChange, kLeft, kRight};

// Indexed by Move, so the order must match the enum. There is no entry for kLayerChange.
constexpr int kSteps[] = {-RoutingField::kAlongX, RoutingField::kAlongX, RoutingField::kAlongY,
                          -RoutingField::kAlongY};

constexpr int Bit(Move move) { return 1 << move; }
constexpr Move Reverse(Move move) { return static_cast<Move>(move ^ 1); }
constexpr MoveKind KindOf(Move move) {
  return move == kLeft || move == kRight ? MoveKind::kHorizontal : MoveKind::kVertical;
}

// Costs are unsigned words, whatever a strategy file holds.
constexpr int Price(int cost) { return static_cast<std::uint16_t>(cost); }

struct SearchEntry {
  Place place;
  MoveKind kind;  // Of the move that led here.
  int tried;      // The bits of the moves.
  int cost;
  int wrong_steps;  // Since the last layer change.
};

// From a target towards a source.
using Path = std::vector<SearchEntry>;

class Walker {
 public:
  Walker(const RoutingField& field, const RouteParameters& parameters)
      : field_(field), parameters_(parameters) {}

  // Whether the walk reached a source. If so, `path` is the way there.
  bool WalkFrom(Place target) {
    // The layer change counts as tried, so no walk starts with a via or ends on its own first
    // cell. A first step along the layer's direction costs no bend.
    path_.assign(1, {target, PreferredKind(target), Bit(kLayerChange), 0, 0});
    int backtracks = 0;
    while (!path_.empty() && path_.size() <= kLongestWalk) {
      const std::optional<Move> move = TakeUntriedMove(path_.back());
      if (!move) {
        // Giving up a cell that was entered by a layer change is free. With viewings at 10, the
        // 10001st counted dead end abandons the target.
        backtracks += path_.back().kind != MoveKind::kLayerChange;
        if (backtracks > parameters_.viewings * kBacktracksOfViewing) return false;
        path_.pop_back();
      } else if (*move != kLayerChange) {
        TryStep(path_.back(), *move);
      } else if (field_.ReadCell(path_.back().place) & kSourceBit) {
        // A source is recognised only when the turn of the layer change comes. A cell that was
        // entered by a layer change has that move closed, so a walk cannot end directly on a via.
        return true;
      } else {
        TryLayerChange(path_.back());
      }
    }
    return false;
  }

  const Path& path() const { return path_; }

 private:
  int LabelAt(Place place) const { return field_.ReadCell(place) & kWaveLabel; }

  MoveKind PreferredKind(Place place) const {
    return RoutingField::LayerAt(place) == field_.Hor() ? MoveKind::kHorizontal
                                                        : MoveKind::kVertical;
  }

  std::optional<Move> TakeUntriedMove(SearchEntry& entry) const {
    const bool on_hor = PreferredKind(entry.place) == MoveKind::kHorizontal;
    for (const Move move : on_hor ? kOrderOnHor : kOrderOnVer) {
      if (entry.tried & Bit(move)) continue;
      // Marked before the move is tried, so a move that fails is not offered again and the loop
      // goes on to the next.
      entry.tried |= Bit(move);
      return move;
    }
    return {};
  }

  void TryStep(const SearchEntry& from, Move move) {
    const Place to = from.place + kSteps[move];
    // Labels run in a cycle: from 3 the way leads to 2, then 1, then 3 again.
    if (LabelAt(to) != LabelBefore(LabelAt(from.place))) return;

    SearchEntry next{to, KindOf(move), Bit(Reverse(move)), from.cost, from.wrong_steps};
    // With a bend cost of 2 and a wrong direction cost of 5, turning against the layer's direction
    // costs 7 and each further step straight on 6. The first step after a via is priced as a bend
    // too.
    next.cost += next.kind == from.kind ? kStepCost : Price(parameters_.bend_cost);
    if (next.kind != PreferredKind(to)) {
      next.cost += Price(parameters_.wrong_direction_cost);
      // With a deviation of 10, the 11th wrong step is still taken but cannot be continued
      // straight on. Turning off remains possible.
      if (++next.wrong_steps > parameters_.deviation) next.tried |= Bit(move);
    }
    if (next.cost < kCostBound) path_.push_back(next);
  }

  void TryLayerChange(const SearchEntry& from) {
    const Place to = RoutingField::Beneath(from.place);
    const int cost = from.cost + Price(parameters_.via_cost);
    // Any label will do here, unlike in TryStep, so labels need not fall across a via. The bounds
    // on cost and length keep such walks finite.
    if (LabelAt(to) == 0 || cost >= kCostBound || !field_.ViaFits(to)) return;
    path_.push_back({to, MoveKind::kLayerChange, Bit(kLayerChange), cost, 0});
  }

  const RoutingField& field_;
  const RouteParameters& parameters_;
  Path path_;
};

FoundPoint PointAt(Place place, bool via = false) {
  return {RoutingField::CellAt(place), RoutingField::LayerAt(place), via};
}

// The corners and vias of the path, from its source back to its target.
FoundTrace BuildFoundTrace(const Path& path) {
  FoundTrace trace{PointAt(path.back().place)};
  // A complete walk has at least two entries, so the subtraction cannot wrap. An entry's kind
  // tells how it was reached from the target's side, which is why, read backwards, it is the move
  // that leaves.
  for (std::size_t index = path.size() - 2; index > 0; --index) {
    const MoveKind arriving = path[index + 1].kind;
    const MoveKind leaving = path[index].kind;
    if (leaving == MoveKind::kLayerChange) {
      // The via takes the layer on which the trace goes on. The cell before the change adds no
      // point of its own.
      trace.push_back(PointAt(path[index - 1].place, true));
    } else if (leaving != arriving && arriving != MoveKind::kLayerChange) {
      trace.push_back(PointAt(path[index].place));
    }
  }
  trace.push_back(PointAt(path.front().place));
  return trace;
}

}  // namespace

std::optional<FoundTrace> TraceSearch(const RoutingField& field, std::span<const Place> targets,
                                      const RouteParameters& parameters) {
  Walker walker(field, parameters);
  Path best;
  for (const Place target : targets) {
    if (!walker.WalkFrom(target)) continue;
    // A copy, because the next walk overwrites the walker's path.
    if (best.empty() || walker.path().back().cost < best.back().cost) best = walker.path();
  }
  if (best.empty()) return {};
  return BuildFoundTrace(best);
}

}  // namespace etchwork::router
