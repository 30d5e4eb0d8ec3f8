#include "router/search/shaping.h"

#include <algorithm>
#include <optional>
#include <span>

#include "router/search/squeeze.h"

namespace etchwork::router {
namespace {

// Lengths in cells.
constexpr int kClosestViaPair = 4;
constexpr int kShortLegOnHor = 4;
constexpr int kShortLegOnVer = 3;

// The one corner that can stand for the first two of `rest`, if these form a Z after `start`.
std::optional<Point> JogShortcut(const FoundPoint& start, std::span<const FoundPoint> rest,
                                 const TrackRoom& room) {
  constexpr std::size_t kJogPoints = 3;
  if (rest.size() < kJogPoints || std::ranges::any_of(rest.first(kJogPoints), &FoundPoint::via)) {
    return {};
  }

  const Point along = Direction8(start.cell, rest[0].cell);
  const Point across = Direction8(rest[0].cell, rest[1].cell);
  if (along != Direction8(rest[1].cell, rest[2].cell) || !IsRightAngle(along, across)) return {};

  const Point corner = start.cell + (rest[1].cell - rest[0].cell);
  if (!room.CellSegmentFree(corner, rest[1].cell, start.layer)) return {};
  if (!room.CellSegmentFree(corner, start.cell, start.layer)) return {};
  return corner;
}

bool CanCancelVias(const FoundPoint& first, const FoundPoint& second, const TrackRoom& room) {
  return first.via && second.via && LegLength(first.cell, second.cell) < kClosestViaPair &&
         room.CellChordFree(first.cell, second.cell, second.layer);
}

// Drops repeated points and those in the middle of a straight leg, and cancels close via pairs.
FoundTrace TidyTrace(const FoundTrace& trace, const TrackRoom& room) {
  FoundTrace tidy{trace.front()};
  Point last_direction;
  for (FoundPoint point : std::span(trace).subspan(1)) {
    FoundPoint& kept = tidy.back();
    if (point.cell == kept.cell) {
      if (point.via) kept = {point.cell, point.layer, !kept.via};
      continue;
    }

    const Point direction = Direction8(kept.cell, point.cell);
    if (direction == last_direction && !kept.via && !point.via) {
      kept = point;
      continue;
    }
    if (CanCancelVias(kept, point, room)) {
      kept = {kept.cell, point.layer};
      point.via = false;
    }
    tidy.push_back(point);
    last_direction = direction;
  }
  return tidy;
}

// Whether the leg between an end of the trace and a via had better lie on the other layer, and can:
// it is short or runs in that layer's direction, and the end has the same `marks` there.
bool EndLegCanMove(const FoundPoint& end, Point via, int marks, const TrackRoom& room) {
  const int length = CityBlockLength(end.cell, via);
  const bool suits = end.layer == room.field.Ver()
                         ? end.cell.y == via.y || length <= kShortLegOnVer
                         : end.cell.x == via.x || length <= kShortLegOnHor;
  const Layer other = Mirrored(end.layer);
  return suits && (room.field.ReadCell(end.cell, other) & (kMarkBit | kSourceBit)) == marks &&
         room.CellSegmentFree(end.cell, via, other);
}

void DropEndVias(FoundTrace& trace, const TrackRoom& room) {
  if (trace.size() <= 2) return;

  FoundPoint& second = trace[1];
  if (second.via && EndLegCanMove(trace.front(), second.cell, kMarkBit | kSourceBit, room)) {
    trace.front().layer = second.layer;
    second.via = false;
  }

  FoundPoint& last_but_one = trace[trace.size() - 2];
  if (last_but_one.via && EndLegCanMove(trace.back(), last_but_one.cell, kMarkBit, room)) {
    trace.back().layer = last_but_one.layer = Mirrored(last_but_one.layer);
    last_but_one.via = false;
  }
}

// How many steps along both legs a right angle can be cut off; 0 for any other corner.
int CutDepth(Point previous, const FoundPoint& corner, Point next, const TrackRoom& room) {
  const Point back = Direction8(corner.cell, previous);
  const Point on = Direction8(corner.cell, next);
  if (corner.via || !IsRightAngle(back, on)) return 0;

  const int limit = std::min(LegLength(corner.cell, previous), LegLength(corner.cell, next));
  for (int depth = 1; depth <= limit; ++depth) {
    if (!room.CellChordFree(corner.cell + back * depth, corner.cell + on * depth, corner.layer)) {
      return depth - 1;
    }
  }
  return limit;
}

// A leg is measured from the point last written, since the cut before may have shortened it.
FoundTrace CutCorners(const FoundTrace& trace, const TrackRoom& room) {
  FoundTrace cut{trace.front()};
  for (std::size_t index = 1; index + 1 < trace.size(); ++index) {
    const FoundPoint& corner = trace[index];
    const Point previous = cut.back().cell;
    const Point next = trace[index + 1].cell;
    const int depth = CutDepth(previous, corner, next, room);
    if (depth == 0) {
      cut.push_back(corner);
      continue;
    }
    for (const Point neighbour : {previous, next}) {
      const Point chord_end = corner.cell + Direction8(corner.cell, neighbour) * depth;
      if (chord_end != neighbour) cut.push_back({chord_end, corner.layer});
    }
  }
  cut.push_back(trace.back());
  return cut;
}

// Keeps the ends, the vias and the points where the direction changes.
FoundTrace RebuildTrace(const FoundTrace& trace) {
  FoundTrace rebuilt{trace.front()};
  for (std::size_t index = 1; index + 1 < trace.size(); ++index) {
    const FoundPoint& point = trace[index];
    const Point leaving = Direction8(point.cell, trace[index + 1].cell);
    const bool turns = leaving != Point{} && leaving != Direction8(rebuilt.back().cell, point.cell);
    if (point.via || turns) rebuilt.push_back(point);
  }
  rebuilt.push_back(trace.back());
  return rebuilt;
}

}  // namespace

FoundTrace CompressPath(const FoundTrace& trace, const TrackRoom& room) {
  FoundTrace compressed{trace.front()};
  std::span<const FoundPoint> rest = std::span(trace).subspan(1);
  while (!rest.empty()) {
    const std::optional<Point> corner = JogShortcut(compressed.back(), rest, room);
    compressed.push_back(corner ? FoundPoint{*corner, rest.front().layer} : rest.front());
    rest = rest.subspan(corner ? 2 : 1);
  }
  return compressed;
}

FoundTrace SmoothOutTrace(FoundTrace trace, const TrackRoom& room, bool squeeze) {
  trace = TidyTrace(trace, room);
  DropEndVias(trace, room);
  if (squeeze && room.width <= kWidestThinTrack) {
    trace = TidyTrace(RebuildTrace(SqueezeTrace(trace, room)), room);
  }

  while (trace.size() > 2) {
    const FoundTrace cut = CutCorners(trace, room);
    if (cut == trace) return RebuildTrace(cut);
    trace = TidyTrace(RebuildTrace(cut), room);
  }
  return trace;
}

}  // namespace etchwork::router
