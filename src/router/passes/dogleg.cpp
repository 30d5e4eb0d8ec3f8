#include "router/passes/dogleg.h"

#include <algorithm>

namespace etchwork::router {
namespace {

// How far the track steps aside, and the grid of its turning points.
constexpr int kJog = 50;

constexpr int OnJogGrid(int x) { return x / kJog * kJog; }

// The field as seen along one row.
class Row {
 public:
  Row(const RoutingField& field, Axis axis, int y, int width)
      : field_(field), axis_(axis), layer_(LayerAlong(axis, field)), y_(y), width_(width) {}

  // Rows take the wide band as columns do: with the plain one, a jog could pass 4.7 mils from the
  // end of a track that stops beside it.
  bool IsFree(Point from, Point to) const {
    return !field_.SegmentBlockedWide({AsRow(axis_, from), AsRow(axis_, to)}, layer_, width_);
  }

  // Where a track from the pad at `start` must turn off on its way to the pad at `end`: halfway to
  // a pad that is in its way, or as late as it can before a track.
  std::optional<int> TurningPoint(int start, int end) const {
    const int way = Sign(end - start);
    const std::optional<int> blocked = FirstBlockedCell(CellOf(start), CellOf(end), way);
    if (!blocked) return {};

    if (ReadCell(*blocked) & kPadBit) {
      const int turn = OnJogGrid(start + way * (std::abs(CoordOf(*blocked) - start) / 2));
      if (std::abs(turn - start) < kJog || !IsFree({start, y_}, {turn, y_})) return {};
      return turn;
    }

    const int even_cell_before = *blocked - way * (2 + Modulo(*blocked, 2));
    for (int turn = CoordOf(even_cell_before); (turn - start) * way >= kJog; turn -= way * kJog) {
      if (IsFree({start, y_}, {turn, y_})) return turn;
    }
    return {};
  }

 private:
  int ReadCell(int cell) const { return field_.ReadCell(AsRow(axis_, {cell, CellOf(y_)}), layer_); }

  std::optional<int> FirstBlockedCell(int from, int to, int way) const {
    for (int cell = from; cell != to + way; cell += way) {
      if (ReadCell(cell) & kObstacleBit) return cell;
    }
    return {};
  }

  const RoutingField& field_;
  Axis axis_;
  Layer layer_;
  int y_;
  int width_;
};

}  // namespace

std::optional<std::vector<Point>> FindDogleg(const RoutingField& field, Axis axis,
                                             const Segment& line, int width) {
  const Point left = AsRow(axis, line.from);
  const Point right = AsRow(axis, line.to);
  const Row row(field, axis, left.y, width);
  const std::optional<int> leaves = row.TurningPoint(left.x, right.x);
  const std::optional<int> returns = row.TurningPoint(right.x, left.x);
  if (!leaves || !returns) return {};

  const int first_side = axis == Axis::kRow ? -kJog : kJog;
  for (const int y : {left.y + first_side, left.y - first_side}) {
    std::vector<Point> points{
        left, {*leaves, left.y}, {*leaves + kJog, y}, {*returns - kJog, y}, {*returns, left.y},
        right};
    const auto is_blocked = [&row](Point from, Point to) { return !row.IsFree(from, to); };
    if (std::ranges::adjacent_find(points, is_blocked) != points.end()) continue;

    for (Point& point : points) point = AsRow(axis, point);
    return points;
  }
  return {};
}

}  // namespace etchwork::router
