/*
 * Keeps a grid of cell marks and finds paths through it, on one layer or on both. Marks, holes and
 * closures come first; ChooseTarget then picks an end and stores start, end and mask, FindPath
 * searches between them, and NextCorner hands out the corners. A failed FindPath marks the ends it
 * could not reach, so that the next ChooseTarget passes them over. FindMemoryPath runs its own
 * search from the pen within a narrow band. Lines drawn with operation 0 are also recorded, and
 * MustKeepLayer answers from that record.
 */
#include "host/drivers/routing_grid.h"

#include "kernel/routing_grid.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <deque>

namespace etchwork::host {
namespace {

// Hidden from the programs, and cleared only by a new grid.
constexpr int kBuried = 0x100;
// Set on a start from which FindMemoryPath found no path, and taken off when one is found. While
// it is set, the cell is refused as the target of such a path.
constexpr int kLoose = 0x200;
// A hole whose pad has copper only on the layers named here; a hole without kPadKnown has copper
// on both.
constexpr int kPadKnown = 0x2000;
constexpr int kPadFirst = 0x4000;
constexpr int kPadSecond = 0x8000;

// In this mode a path also keeps clear of cells beside holes that are not targets.
constexpr int kSupplyMode = 1;

// What a path costs: each step, each corner (where a path on both layers may get a via), and a
// first step against the pins' preferred direction.
constexpr int kStepCost = 1;
constexpr int kCornerCost = 2;
constexpr int kViaCornerCost = 10;
constexpr int kAgainstPreferenceCost = 1;

// Directions: right, up, left, down.
constexpr Point kSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr Point kEightSteps[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                  {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// This and IsHorizontal rest on the order of kSteps: opposite directions are two apart, and the
// horizontal ones have even numbers.
constexpr int Reverse(int direction) { return (direction + 2) % 4; }
constexpr bool IsHorizontal(int direction) { return direction % 2 == 0; }

constexpr Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
int ManhattanDistance(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

bool InBand(const std::optional<Box>& band, Point cell) {
  return !band || (cell.x >= band->least.x && cell.x <= band->greatest.x &&
                   cell.y >= band->least.y && cell.y <= band->greatest.y);
}

// The cheapest path first, by cost so far plus the distance still to go, which never
// overestimates. Costs are small numbers, so the queue is a row of buckets, one for each rank.
class PathQueue {
 public:
  void Push(int state, int rank) {
    // The rank must not be negative, or the cast would ask for a huge bucket. Ranks skipped on the
    // way get empty buckets.
    const auto bucket = static_cast<std::size_t>(rank);
    if (bucket >= buckets_.size()) buckets_.resize(bucket + 1);
    buckets_[bucket].push_back(state);
  }
  // A bucket may grow while it is read, so these are asked afresh each time.
  std::size_t Ranks() const { return buckets_.size(); }
  std::size_t SizeOf(std::size_t rank) const { return buckets_[rank].size(); }
  int At(std::size_t rank, std::size_t k) const { return buckets_[rank][k]; }

 private:
  std::vector<std::vector<int>> buckets_;
};

// The cells of a line from `from` to `to`, within the box [0, limit]: those whose centres lie
// within half a step of it, measured along the larger of the two axes.
template <typename Visit>
void ForEachLineCell(Point from, Point to, Point limit, Visit visit) {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  const int reach = std::abs(dx) + std::abs(dy);
  const int x_low = std::max(std::min(from.x, to.x), 0);
  const int x_high = std::min(std::max(from.x, to.x), limit.x);
  const int y_low = std::max(std::min(from.y, to.y), 0);
  const int y_high = std::min(std::max(from.y, to.y), limit.y);
  for (int y = y_low; y <= y_high; ++y) {
    for (int x = x_low; x <= x_high; ++x) {
      // The test takes a cell when the line touches the unit square around it. From (0,0) to (2,1)
      // the reach is 3: cell (1,0) has a cross product of 1 and is taken, as 2 <= 3, but (2,0) has
      // 2 and is not. An exact diagonal step touches corners and so takes all four cells. The
      // products are formed in long long, so that large coordinates do not overflow an int.
      const long long cross =
          static_cast<long long>(x - from.x) * dy - static_cast<long long>(y - from.y) * dx;
      if (2 * std::llabs(cross) <= reach) visit(Point{x, y});
    }
  }
}

}  // namespace

bool RoutingGrid::FitsSize(int width, int height) {
  return width >= 1 && width <= kLargestSide && height >= 1 && height <= kLargestSide;
}

// A size that does not fit leaves the old grid as it was.
bool RoutingGrid::Reset(int width, int height) {
  if (!FitsSize(width, height)) return false;
  width_ = width;
  height_ = height;
  // One more cell on each side makes a frame, so the neighbours of an inner cell can be looked up
  // without leaving the grid.
  cells_.assign(static_cast<std::size_t>(width + 2) * (height + 2), 0);
  closures_.clear();
  closed_.clear();
  // With no closures there is nothing to work out; an empty closed_ is read as nothing closed.
  closures_known_ = true;
  routed_net_ = -1;
  pen_ = {};
  corners_.clear();
  record_.clear();
  stretches_known_ = false;
  asked_trace_ = asked_segment_ = 0;
  return true;
}

void RoutingGrid::KeepBits(int mask) {
  // The bits outside kVisible are put into the mask, so the hidden marks outlast whatever a caller
  // clears.
  const std::uint16_t keep =
      static_cast<std::uint16_t>((mask & CellMark::kVisible) | ~CellMark::kVisible);
  for (std::uint16_t& code : cells_) code &= keep;
  if (mask == 0 || mask == 1) {
    record_.clear();
    stretches_known_ = false;
    asked_trace_ = asked_segment_ = 0;
  }
}

bool RoutingGrid::Inside(Point cell) const {
  return !cells_.empty() && cell.x >= 0 && cell.y >= 0 && cell.x <= width_ + 1 &&
         cell.y <= height_ + 1;
}

bool RoutingGrid::IsInner(Point cell) const {
  return !cells_.empty() && cell.x >= 1 && cell.y >= 1 && cell.x <= width_ && cell.y <= height_;
}

void RoutingGrid::Mark(Point cell, int operation, int value) {
  if (!Inside(cell) || operation < 0 || operation >= 8) return;
  // Masking after the shift keeps a large value from reaching the hidden bits.
  const int bits = (value << operation) & CellMark::kVisible;
  At(cell) |= bits;
  // A hole marked so is drilled: its copper is on both layers.
  if ((bits & CellMark::kHole) != 0) At(cell) |= kPadFirst | kPadSecond;
}

// Copper is added here and not taken away: a hole that Mark has already given copper on both
// layers keeps both. If `layers` names neither layer, a new hole is known to have no copper at
// all.
void RoutingGrid::MarkPad(Point cell, int layers) {
  if (!Inside(cell)) return;
  At(cell) |= CellMark::kHole | kPadKnown;
  if ((layers & CellMark::kFirstLayer) != 0) At(cell) |= kPadFirst;
  if ((layers & CellMark::kSecondLayer) != 0) At(cell) |= kPadSecond;
}

// This merely notes the closure; it takes effect at the next ApplyClosures.
void RoutingGrid::CloseCell(Point cell, int net, int what) {
  if (!Inside(cell) || (what & kAllClosures) == 0) return;
  closures_.push_back({Index(cell), net, what & kAllClosures});
  closures_known_ = false;
}

// A change of net changes which closures hold, so they have to be worked out again.
void RoutingGrid::RouteForNet(int net) {
  if (net == routed_net_) return;
  routed_net_ = net;
  closures_known_ = false;
}

// Rebuilds the closed steps for the net being routed. A closure for net 0 holds against every net,
// another one against all but its own: while net 5 is routed, closures for nets 0 and 7 hold and
// those for net 5 do not. ChooseTarget and FindMemoryPath call this before searching; FindPath
// does not, and relies on the earlier ChooseTarget.
void RoutingGrid::ApplyClosures() {
  if (closures_known_) return;
  closures_known_ = true;
  closed_.assign(cells_.size(), 0);
  for (const Closure& closure : closures_) {
    if (closure.net == 0 || closure.net != routed_net_) closed_[closure.index] |= closure.what;
  }
}

bool RoutingGrid::IsStepClosed(Point from, int direction, int layer) const {
  if (closed_.empty()) return false;
  // Each cell holds the steps to its right and upper neighbours.
  const bool forward = direction == 0 || direction == 1;
  // A step to the left or down is looked up in the cell it leads to. Going left from (5,3) asks
  // for the right step of (4,3), so a closure holds in both directions.
  const Point owner = forward ? from : Add(from, kSteps[direction]);
  if (!Inside(owner)) return false;
  const int right = layer == CellMark::kFirstLayer ? kClosedRightOnFirst : kClosedRightOnSecond;
  const int up = layer == CellMark::kFirstLayer ? kClosedUpOnFirst : kClosedUpOnSecond;
  return (closed_[Index(owner)] & (IsHorizontal(direction) ? right : up)) != 0;
}

bool RoutingGrid::IsViaClosed(Point cell) const {
  return !closed_.empty() && (closed_[Index(cell)] & kClosedForVia) != 0;
}

bool RoutingGrid::HasPadOn(Point cell, int layer) const {
  const int code = At(cell);
  // True here does not prove that there is copper: a cell that is no hole also gives true, so
  // callers that care test for the hole themselves.
  if ((code & CellMark::kHole) == 0 || (code & kPadKnown) == 0) return true;
  return (code & (layer == CellMark::kFirstLayer ? kPadFirst : kPadSecond)) != 0;
}

void RoutingGrid::Unmark(Point cell, int operation, int value) {
  if (Inside(cell) && operation >= 0 && operation < 8) {
    At(cell) &= static_cast<std::uint16_t>(~((value << operation) & CellMark::kVisible));
  }
}

int RoutingGrid::Code(Point cell) const {
  return Inside(cell) ? At(cell) & CellMark::kVisible : kOutsideCode;
}

void RoutingGrid::MovePen(Point cell) {
  // The pen moves even if the operation is refused below, so the next line starts from here in
  // either case.
  pen_ = cell;
  trace_begun_ = false;
}

bool RoutingGrid::MarkLine(Point to, int operation, int value) {
  const Point from = pen_;
  pen_ = to;
  if (operation < 0 || operation >= 8) return false;
  // This must come before trace_begun_ is set, because RecordSegment uses that flag to tell
  // whether to open a new trace.
  if (operation == 0) RecordSegment(from, to, value);

  // The outline is drawn from the corner of the frame; only its first point counts.
  const bool from_corner = from == Point{0, 0} && operation == kMarkBothLayers.shift &&
                           value == kMarkBothLayers.value && !trace_begun_;
  trace_begun_ = true;
  if (from_corner) {
    Mark(to, operation, value);
    return false;
  }

  const int bits = (value << operation) & CellMark::kVisible;
  const bool buries = operation == kMarkOutsidePair.shift && value == kMarkOutsidePair.value;
  bool met_copper = false;
  ForEachLineCell(from, to, {width_ + 1, height_ + 1}, [&](Point cell) {
    if (!Inside(cell)) return;
    std::uint16_t& code = At(cell);
    // The old code is tested before the new bits go in, or the line would meet itself. Its two
    // ends and holes do not count, as a line may properly begin or finish on copper.
    if (operation == kLayerShift && cell != from && cell != to && (code & CellMark::kHole) == 0 &&
        (code & bits & CellMark::kBothLayers) != 0) {
      met_copper = true;
    }
    code |= bits;
    if (buries) code |= kBuried;
  });
  return met_copper;
}

bool RoutingGrid::IsViaSite(Point cell) const {
  if (!IsInner(cell) || (At(cell) & (CellMark::kHole | kBuried)) != 0 || IsViaClosed(cell))
    return false;
  // A kNoVia mark on one of the four side neighbours forbids a via unless that neighbour is a
  // target. A hole forbids it from all eight neighbours, target or not.
  for (const Point step : kSteps) {
    const int code = Code(Add(cell, step));
    if ((code & CellMark::kNoVia) != 0 && (code & CellMark::kTarget) == 0) return false;
  }
  for (const Point step : kEightSteps) {
    if ((Code(Add(cell, step)) & CellMark::kHole) != 0) return false;
  }
  return true;
}

bool RoutingGrid::IsPossibleEnd(Point cell, int mask) const {
  if (!IsInner(cell)) return false;
  const int code = At(cell);
  if ((code & CellMark::kTarget) == 0 || (code & CellMark::kUnreachable) != 0) return false;
  if ((code & CellMark::kHole) != 0) {
    if (mask != CellMark::kBothLayers) return HasPadOn(cell, mask);
    return HasPadOn(cell, CellMark::kFirstLayer) || HasPadOn(cell, CellMark::kSecondLayer);
  }
  // On a single layer the end must have copper on just that layer. A search on both layers needs
  // copper on exactly one of them, and room for a via, since the path may arrive on the other.
  if (mask != CellMark::kBothLayers) return (code & CellMark::kBothLayers) == mask;
  const int layers = code & CellMark::kBothLayers;
  return (layers == CellMark::kFirstLayer || layers == CellMark::kSecondLayer) && IsViaSite(cell);
}

std::optional<Point> RoutingGrid::ChooseTarget(Point start, int mask) {
  start_ = start;
  mask_ = mask;
  end_ = {};
  if (!IsInner(start)) return std::nullopt;
  // The start would otherwise be its own nearest target, at distance 0.
  At(start) &= static_cast<std::uint16_t>(~CellMark::kTarget);
  ApplyClosures();

  std::optional<Point> best;
  int best_distance = 0;
  bool best_hole = false;
  // Rows from the bottom and cells from the left, so that the first of equals is the lowest.
  for (int y = 1; y <= height_; ++y) {
    for (int x = 1; x <= width_; ++x) {
      const Point cell{x, y};
      if ((At(cell) & CellMark::kTarget) == 0 || !IsPossibleEnd(cell, mask)) continue;
      const int distance = ManhattanDistance(cell, start);
      const bool hole = (At(cell) & CellMark::kHole) != 0;
      // At equal distance a hole replaces a cell without one, but not another hole, so the lowest
      // and leftmost hole wins.
      if (!best || distance < best_distance || (distance == best_distance && hole && !best_hole)) {
        best = cell;
        best_distance = distance;
        best_hole = hole;
      }
    }
  }
  if (best) end_ = *best;
  return best;
}

bool RoutingGrid::IsNextToForeignHole(Point cell) const {
  for (const Point step : kSteps) {
    const Point next = Add(cell, step);
    // ChooseTarget has taken the target mark from the start, so a hole there would count as
    // foreign and block the first steps.
    if (next == start_) continue;
    const int code = Code(next);
    if ((code & CellMark::kHole) != 0 && (code & CellMark::kTarget) == 0) return true;
  }
  return false;
}

// On both layers, horizontal steps lie on the first and vertical ones on the second. A turn
// therefore changes layers, which is why CanTurnAt then asks for a via site.
int RoutingGrid::StepLayer(int direction, int mask) {
  if (mask != CellMark::kBothLayers) return mask;
  return IsHorizontal(direction) ? CellMark::kFirstLayer : CellMark::kSecondLayer;
}

bool RoutingGrid::CanEnter(Point cell, int direction, int mask, int mode) const {
  if (!IsInner(cell)) return false;
  const int layer = StepLayer(direction, mask);
  // Tested before the end is let through, so that a closed step also bars the way into the end.
  if (IsStepClosed(Add(cell, kSteps[Reverse(direction)]), direction, layer)) return false;
  // The end may always be entered, but a pin only on a layer where its pad has copper.
  if (cell == end_) return HasPadOn(cell, layer);
  const int code = At(cell);
  if ((code & layer) != 0) return false;
  // A hole without copper on this layer does not block it.
  if ((code & CellMark::kHole) != 0 && HasPadOn(cell, layer)) return false;
  return mode != kSupplyMode || !IsNextToForeignHole(cell);
}

// A corner may get a via, and the short steps beside it may lie on either layer.
bool RoutingGrid::CanTurnAt(Point cell, int mask) const {
  return mask != CellMark::kBothLayers ||
         (IsViaSite(cell) &&
          (At(cell) & (CellMark::kFirstLayer | CellMark::kSecondLayer | CellMark::kNoVia)) == 0);
}

// Uses the start, end and mask left by ChooseTarget, over the whole grid. A preference of 1
// favours a vertical first step, other values a horizontal one.
bool RoutingGrid::FindPath(int preference, int mode) { return Search(preference, mode, {}, mask_); }

// A state is a cell together with the direction of arrival, numbered cell * 4 + direction, because
// the price of the next step depends on whether it turns. Five steps right and two up with one
// corner cost 7 + 2 = 9 on one layer and 7 + 10 = 17 on both, plus 1 if the first step goes
// against the preference.
bool RoutingGrid::Search(int preference, int mode, std::optional<Box> band, int mask) {
  corners_.clear();
  another_target_ = false;
  if (!IsInner(start_) || !IsInner(end_)) return false;

  const int corner_cost = mask == CellMark::kBothLayers ? kViaCornerCost : kCornerCost;
  const std::size_t states = cells_.size() * 4;
  distance_.assign(states, kUnvisited);
  parent_.assign(states, -1);
  turnable_.assign(cells_.size(), kNotAsked);

  PathQueue queue;
  auto reach = [&](int state, int parent, int cost, Point cell) {
    // Equal costs are refused too, so the first way found to a state stays and no state is queued
    // twice at one cost.
    if (cost >= distance_[state]) return;
    distance_[state] = cost;
    parent_[state] = parent;
    queue.Push(state, cost + ManhattanDistance(cell, end_));
  };
  const auto can_enter = [&](Point next, int direction) {
    return InBand(band, next) && CanEnter(next, direction, mask, mode);
  };

  for (int direction = 0; direction < 4; ++direction) {
    const Point next = Add(start_, kSteps[direction]);
    if (!HasPadOn(start_, StepLayer(direction, mask)) || !can_enter(next, direction)) continue;
    const bool against = preference == 1 ? IsHorizontal(direction) : !IsHorizontal(direction);
    // The parent of -1 marks a first step, where CollectCorners stops.
    reach(Index(next) * 4 + direction, -1, kStepCost + (against ? kAgainstPreferenceCost : 0),
          next);
  }

  int found = -1;
  for (std::size_t rank = 0; rank < queue.Ranks() && found < 0; ++rank) {
    // A straight step towards the end adds one to the cost and takes one from the distance, so it
    // lands in the bucket being read. No step lowers the rank, so earlier buckets need no second
    // look.
    for (std::size_t k = 0; k < queue.SizeOf(rank); ++k) {
      const int state = queue.At(rank, k);
      const int direction = state % 4;
      const Point cell = CellOf(state / 4);
      const int cost = distance_[state];
      // A state reached again at a lower cost was queued anew at a lower rank; this older entry is
      // passed over.
      if (cost + ManhattanDistance(cell, end_) != static_cast<int>(rank)) continue;  // Stale.
      if (cell == end_) {
        found = state;
        break;
      }
      // Each cell is asked once a search; the answer holds while the search runs.
      std::uint8_t& turnable = turnable_[state / 4];
      if (turnable == kNotAsked) turnable = CanTurnAt(cell, mask) ? kYes : kNo;
      for (int turn = 0; turn < 4; ++turn) {
        if (turn == Reverse(direction)) continue;
        const bool corner = turn != direction;
        if (corner && turnable == kNo) continue;
        const Point next = Add(cell, kSteps[turn]);
        if (!can_enter(next, turn)) continue;
        reach(Index(next) * 4 + turn, state, cost + kStepCost + (corner ? corner_cost : 0), next);
      }
    }
  }

  if (found < 0) {
    // A search within a band proves nothing about the rest of the grid, so it marks no ends.
    if (!band) MarkUnreachableEnds(mask);
    return false;
  }
  CollectCorners(found);
  return true;
}

// Back from the end: a corner is where the direction changes.
void RoutingGrid::CollectCorners(int found) {
  for (int state = found; parent_[state] >= 0; state = parent_[state]) {
    if (parent_[state] % 4 != state % 4) corners_.push_back(CellOf(parent_[state] / 4));
  }
  // The corners now run from start to end. NextCorner takes from the back, so it hands out the one
  // nearest the end first.
  std::reverse(corners_.begin(), corners_.end());
}

// Reads the distances left by the exhausted search. Other targets may bar entry themselves, so the
// question is whether a neighbour was reached in a way that allows one last step into them.
void RoutingGrid::MarkUnreachableEnds(int mask) {
  auto entered_from = [&](Point end) {
    for (int turn = 0; turn < 4; ++turn) {
      const Point from = Add(end, kSteps[Reverse(turn)]);
      if (from == start_) return true;
      if (!Inside(from)) continue;
      for (int direction = 0; direction < 4; ++direction) {
        // A path that arrived this way would have to turn straight back.
        if (direction == Reverse(turn)) continue;
        if (distance_[Index(from) * 4 + direction] == kUnvisited) continue;
        if (direction == turn || CanTurnAt(from, mask)) return true;
      }
    }
    return false;
  };
  for (int y = 1; y <= height_; ++y) {
    for (int x = 1; x <= width_; ++x) {
      const Point cell{x, y};
      if (!IsPossibleEnd(cell, mask)) continue;
      // The chosen end is marked in any case, as the search has just failed to reach it; otherwise
      // ChooseTarget could pick it again.
      if (cell == end_ || !entered_from(cell)) {
        At(cell) |= CellMark::kUnreachable;
      } else {
        another_target_ = true;
      }
    }
  }
}

std::optional<Point> RoutingGrid::NextCorner() {
  if (corners_.empty()) return std::nullopt;
  const Point corner = corners_.back();
  corners_.pop_back();
  return corner;
}

// The target must share a row or a column with the pen, and the mask for that direction must name
// a single layer. Start and end are overwritten here, but mask_ is not, so ChooseTarget must run
// again before the next FindPath.
RoutingGrid::MemoryPath RoutingGrid::FindMemoryPath(Point target, int row_mask, int column_mask) {
  const Point start = pen_;
  corners_.clear();
  const bool on_row = start.y == target.y;
  const bool on_column = start.x == target.x;
  const bool usable = IsInner(start) && IsInner(target) && start != target &&
                      (on_row || on_column) && (At(target) & kLoose) == 0;
  if (usable) {
    ApplyClosures();
    start_ = start;
    end_ = target;
    // The band gives one cell of room on either side: from (3,5) to (9,5) it covers columns 3 to 9
    // and rows 4 to 6.
    Box band = Box::Spanning(start, target);
    if (on_row) {
      band.least.y -= 1;
      band.greatest.y += 1;
    } else {
      band.least.x -= 1;
      band.greatest.x += 1;
    }
    const int mask = on_row ? row_mask : column_mask;
    if (mask == CellMark::kFirstLayer || mask == CellMark::kSecondLayer) {
      if (Search(on_row ? 0 : 1, 0, band, mask)) {
        At(start) &= static_cast<std::uint16_t>(~kLoose);
        return {.found = true, .on_column = !on_row && row_mask != column_mask};
      }
    }
  }
  if (Inside(start)) At(start) |= kLoose;
  return {};
}

void RoutingGrid::RecordSegment(Point from, Point to, int value) {
  // KeepBits can empty the record in the middle of a trace, so the flag alone would not guarantee
  // a last trace to add to.
  if (!trace_begun_ || record_.empty()) record_.emplace_back();
  record_.back().segments.push_back({from, to, value});
  stretches_known_ = false;
}

// A stretch is a run of segments of equal value within one trace; values 1, 1, 2 give stretches 0,
// 0, 1, and the next trace goes on from 2. The first pass must cover all traces before the second
// begins, since a stretch may share cells with a later one.
void RoutingGrid::FindBoundStretches() {
  stretches_known_ = true;
  const Point limit{width_ + 1, height_ + 1};

  // Which stretch first covered each cell, and whether another covers it too.
  std::vector<int> owner(cells_.size(), -1);
  std::vector<bool> shared(cells_.size(), false);
  int stretch_count = 0;
  for (RecordedTrace& trace : record_) {
    trace.stretch_of.clear();
    int stretch = -1;
    for (std::size_t k = 0; k < trace.segments.size(); ++k) {
      if (k == 0 || trace.segments[k].value != trace.segments[k - 1].value) {
        stretch = stretch_count++;
      }
      trace.stretch_of.push_back(stretch);
      const Segment& segment = trace.segments[k];
      ForEachLineCell(segment.from, segment.to, limit, [&](Point cell) {
        if (!Inside(cell)) return;
        int& first = owner[Index(cell)];
        if (first < 0) {
          first = stretch;
        } else if (first != stretch) {
          shared[Index(cell)] = true;
        }
      });
    }
  }

  for (RecordedTrace& trace : record_) {
    const std::size_t count = trace.segments.size();
    // Stretches are numbered across the whole record, but `bound` belongs to one trace, so its
    // index counts from that trace's first stretch.
    const int first_stretch = count > 0 ? trace.stretch_of.front() : 0;
    const int stretches = count > 0 ? trace.stretch_of.back() - first_stretch + 1 : 0;
    const bool off_pair = std::any_of(trace.segments.begin(), trace.segments.end(),
                                      [](const Segment& segment) { return segment.value == 0; });
    // A segment of value 0 binds the whole trace, and so does having a single stretch.
    trace.bound.assign(stretches, off_pair || stretches == 1);
    std::size_t begin = 0;
    while (begin < count) {
      std::size_t end = begin;
      while (end + 1 < count && trace.stretch_of[end + 1] == trace.stretch_of[begin]) ++end;
      const Point first_point = trace.segments[begin].from;
      const Point last_point = trace.segments[end].to;
      bool bound = false;
      for (std::size_t k = begin; k <= end && !bound; ++k) {
        const Segment& segment = trace.segments[k];
        if (!IsInner(segment.from) || !IsInner(segment.to)) bound = true;
        ForEachLineCell(segment.from, segment.to, limit, [&](Point cell) {
          if (!Inside(cell)) return;
          const int code = At(cell);
          // A shared cell binds the stretch unless it has kNoVia. A cell with kNoVia binds it when
          // it lies between the two ends, so a marked joint at an end does not.
          if ((code & CellMark::kNoVia) == 0 && shared[Index(cell)]) bound = true;
          if ((code & CellMark::kNoVia) != 0 && cell != first_point && cell != last_point)
            bound = true;
        });
      }
      if (bound) trace.bound[trace.stretch_of[begin] - first_stretch] = true;
      begin = end + 1;
    }
  }
}

// The place reached is kept between calls, so cells must be asked in the order in which their
// segments were recorded. Going past the end of the record gives true, as does each later call
// until the place is reset.
bool RoutingGrid::MustKeepLayer(Point cell) {
  if (!stretches_known_) FindBoundStretches();
  for (; asked_trace_ < record_.size(); ++asked_trace_, asked_segment_ = 0) {
    const RecordedTrace& trace = record_[asked_trace_];
    for (; asked_segment_ < trace.segments.size(); ++asked_segment_) {
      if (trace.segments[asked_segment_].to != cell) continue;
      const int stretch = trace.stretch_of[asked_segment_] - trace.stretch_of.front();
      // Moving on before returning lets a second segment that ends in the same cell answer the
      // next call.
      ++asked_segment_;
      return trace.bound[stretch];
    }
  }
  return true;
}

bool RoutingGrid::IsViaNeeded(Point cell) const {
  const int code = Code(cell);
  // Without a hole, at least two of the lowest six bits must be set: a code of 5 has two, a code
  // of 4 just one.
  return (code & CellMark::kHole) != 0 || std::popcount(static_cast<unsigned>(code & 63)) >= 2;
}

}  // namespace etchwork::host
