#include "router/search/squeeze.h"

#include <algorithm>
#include <optional>

namespace etchwork::router {
namespace {

// In cells.
constexpr int kShortestLeg = 5;
constexpr int kShortestRun = 5;
constexpr int kFewestNeighbours = 6;

struct Leg {
  Point from;
  Point to;
  Layer layer;

  Point Step() const { return Direction8(from, to); }
  int Length() const { return LegLength(from, to); }
};

// A track, a via or the frame, but not a pad.
bool IsNeighbour(const RoutingField& field, Point cell, Layer layer) {
  return (field.ReadCell(cell, layer) & (kObstacleBit | kPadBit)) == kObstacleBit;
}

int CountNeighbours(const RoutingField& field, const Leg& leg, Point side) {
  int count = 0;
  for (int along = 0; along < leg.Length(); ++along) {
    count += IsNeighbour(field, leg.from + leg.Step() * along + side * 2, leg.layer);
  }
  return count;
}

// The side with more neighbours; on a tie the one to which the trace turns, else the right.
std::optional<Point> ChooseSide(const RoutingField& field, const Leg& leg, Point next_direction) {
  const Point left = Turned(leg.Step(), 1);
  const Point side = next_direction == left ? left : -left;
  const int on_side = CountNeighbours(field, leg, side);
  const int opposite = CountNeighbours(field, leg, -side);
  if (std::max(on_side, opposite) < kFewestNeighbours) return {};
  return on_side >= opposite ? side : -side;
}

// The points between the leg's ends that put its long free runs one cell to the side. If the last
// run lasts to the end, so does the last point: it lies beside the leg's end.
std::vector<Point> ShiftedRuns(const RoutingField& field, const Leg& leg, Point side) {
  std::vector<Point> points;
  int run = 0;
  for (int along = 1; along <= leg.Length(); ++along) {
    const Point beside = leg.from + leg.Step() * along + side;
    const bool at_end = along == leg.Length();
    const bool is_free = !(field.ReadCell(beside, leg.layer) & kObstacleBit);
    if (!at_end && is_free && (run > 0 || IsNeighbour(field, beside + side, leg.layer))) {
      ++run;
      continue;
    }

    if (run >= kShortestRun) {
      const Point first = beside - leg.Step() * run;
      const Point last = at_end ? beside : beside - leg.Step();
      points.insert(points.end(), {first - side, first, last});
      if (!at_end) points.push_back(last - side);
    }
    run = 0;
  }
  return points;
}

bool IsFreeChain(const std::vector<Point>& points, Layer layer, const TrackRoom& room) {
  const auto is_unfit = [&](Point from, Point to) {
    return !IsOrthogonal(from, to) || !room.CellSegmentFree(from, to, layer);
  };
  return std::ranges::adjacent_find(points, is_unfit) == points.end();
}

// The points to put before point `index`, which itself may be moved to the side.
std::vector<Point> SqueezeLeg(FoundTrace& trace, std::size_t index, const TrackRoom& room) {
  FoundPoint& end = trace[index];
  const Leg leg{trace[index - 1].cell, end.cell, trace[index - 1].layer};
  if (!IsOrthogonal(leg.from, leg.to) || leg.Length() < kShortestLeg) return {};

  const bool is_last = index + 1 == trace.size();
  const Point next = is_last ? end.cell : trace[index + 1].cell;
  const std::optional<Point> side = ChooseSide(room.field, leg, Direction8(end.cell, next));
  if (!side) return {};

  std::vector<Point> points = ShiftedRuns(room.field, leg, *side);
  if (points.empty()) return {};

  const bool end_moves = points.back() == end.cell + *side && !end.via && !is_last;
  std::vector<Point> chain{leg.from};
  chain.insert(chain.end(), points.begin(), points.end());
  chain.push_back(end_moves ? next : end.cell);
  if (!IsFreeChain(chain, leg.layer, room)) return {};

  if (end_moves) {
    end.cell = points.back();
    points.pop_back();
  }
  return points;
}

}  // namespace

FoundTrace SqueezeTrace(FoundTrace trace, const TrackRoom& room) {
  FoundTrace squeezed{trace.front()};
  for (std::size_t index = 1; index < trace.size(); ++index) {
    for (const Point cell : SqueezeLeg(trace, index, room)) {
      squeezed.push_back({cell, trace[index - 1].layer});
    }
    squeezed.push_back(trace[index]);
  }
  return squeezed;
}

}  // namespace etchwork::router
