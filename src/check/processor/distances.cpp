/*
 * Measures the gap between points, segments and rectangles and gives a pair of places for it, or
 * nothing when the threshold is passed. SegSegDistance sends a pair of segments to a point,
 * parallel or oblique routine; the rectangle routines first look for a point inside the other
 * shape, then try the edges pairwise through KeepNearer. Which shape supplies `first` of an
 * Approach depends on the route taken, so a caller cannot tell the two places apart by position.
 */
#include "check/processor/distances.h"

#include <cstdint>
#include <cstdlib>

namespace etchwork::check {
namespace {

Point Direction(const Segment& segment) { return segment.to - segment.from; }

Segment ReverseSegment(const Segment& segment) { return {segment.to, segment.from}; }

Approach TouchAt(Point point) { return {0, point, point}; }

// The point that lies `part` / `whole` of the way along the segment.
Point PointAlong(const Segment& segment, std::int64_t part, std::int64_t whole) {
  const Point way = Direction(segment);
  // The products are taken in 64 bits before the division, which cuts toward `from`: a third of
  // the way from (0, 0) to (10, 5) is (3, 1).
  return segment.from +
         Point{static_cast<int>(way.x * part / whole), static_cast<int>(way.y * part / whole)};
}

bool SegBoxTest(const Segment& first, const Segment& second, int threshold) {
  return first.AsBox().Grown(threshold).Meets(second.AsBox());
}

std::optional<Approach> PointPointDistance(Point first, Point second, int threshold) {
  // The squares are compared, before the root is cut: at threshold 5 the points (0, 0) and (4, 4)
  // give 32 > 25 and so no approach.
  if (SquaredDistance(first, second) > std::int64_t{threshold} * threshold) return std::nullopt;
  return Approach{Truncate(Distance(first, second)), first, second};
}

// From the point to its foot on the endless line.
std::optional<Approach> PointLineDistance(const Segment& line, Point point, int threshold) {
  const Point way = Direction(line);
  const Point offset = point - line.from;
  const auto area = static_cast<double>(std::abs(Cross(way, offset)));
  // The cross product is length times height, so dividing by the length leaves the height: for the
  // line (0, 0) to (3, 4) and the point (5, 0), 20 / 5 = 4. The line must have a length.
  const int distance = Truncate(area / Distance(line.from, line.to));
  if (distance > threshold) return std::nullopt;
  return Approach{distance, point, PointAlong(line, Dot(offset, way), Dot(way, way))};
}

// Both point the same way.
std::optional<Approach> ParallelDistance(const Segment& first, const Segment& second,
                                         int threshold) {
  const Point way = Direction(first);
  // Measured along `first`, the second segment ends before the first starts, so only these two
  // ends can be nearest. The next test is its mirror image at the other end.
  if (Dot(second.to - first.from, way) <= 0) {
    return PointPointDistance(first.from, second.to, threshold);
  }
  if (Dot(second.from - first.to, way) >= 0) {
    return PointPointDistance(first.to, second.from, threshold);
  }

  const bool first_starts_later = Dot(second.from - first.from, way) < 0;
  const bool first_ends_sooner = Dot(second.to - first.to, way) >= 0;
  auto approach = first_starts_later ? PointLineDistance(second, first.from, threshold)
                                     : PointLineDistance(first, second.from, threshold);
  if (!approach) return std::nullopt;

  // Both points lie where the shared stretch starts. One of them moves to where it ends.
  Point& moved = first_starts_later == first_ends_sooner ? approach->first : approach->second;
  // The place that moves must be the one on the segment that ends sooner. For (0, 0) to (10, 0)
  // and (4, 3) to (20, 3), the start gives (4, 3) and (4, 0); the latter moves to (10, 0), so the
  // middle falls at x = 7, halfway along the shared stretch. The distance stays 3.
  moved = first_ends_sooner ? first.to : second.to;
  return approach;
}

// Both point away from the place where their lines cross.
std::optional<Approach> DivergingDistance(const Segment& first, const Segment& second,
                                          int threshold) {
  // Here `first.from` is the nearest place on the first segment, but its partner may lie anywhere
  // on the second, hence the full segment test.
  if (Dot(second.from - first.from, Direction(first)) < 0) {
    return PointSegDistance(second, first.from, threshold);
  }
  if (Dot(second.from - first.to, Direction(first)) >= 0) {
    return PointPointDistance(first.to, second.from, threshold);
  }
  return PointLineDistance(first, second.from, threshold);
}

std::optional<Approach> ObliqueDistance(const Segment& first, const Segment& second,
                                        int threshold) {
  // The lines cross so far along each segment, in parts of which `whole` make its length.
  const std::int64_t turn = Cross(Direction(first), Direction(second));
  const std::int64_t whole = std::abs(turn);
  const Point offset = second.from - first.from;
  // The sign of `turn` is multiplied in so that both values compare with a positive `whole`. For
  // (0, 0) to (10, 0) and (4, -2) to (4, 6), `whole` is 80 and the values are 32 and 20: the lines
  // cross 4 along the first and 2 along the second, at (4, 0).
  const std::int64_t along_first = Sign(turn) * Cross(offset, Direction(second));
  const std::int64_t along_second = Sign(turn) * Cross(offset, Direction(first));

  const bool on_first = along_first >= 0 && along_first <= whole;
  const bool on_second = along_second >= 0 && along_second <= whole;
  if (on_first && on_second) return TouchAt(PointAlong(first, along_first, whole));

  // A crossing beyond `to` means that `to` is the nearer end. Reversing the segment makes `from`
  // the nearer end in either case, which the calls below and DivergingDistance count on.
  const Segment first_away = along_first > whole ? ReverseSegment(first) : first;
  const Segment second_away = along_second > whole ? ReverseSegment(second) : second;
  if (on_first) return PointSegDistance(first, second_away.from, threshold);
  if (on_second) return PointSegDistance(second, first_away.from, threshold);
  return DivergingDistance(first_away, second_away, threshold);
}

// A point on the outline is not inside.
bool PointInRect(const Rectangle& rectangle, Point point) {
  const auto side = [point](const Segment& edge) {
    return Cross(Direction(edge), point - edge.from);
  };
  const auto& [right, left, start, end] = rectangle;
  // Opposite edges run the same way, so a point between them lies to different hands of the two.
  // The signs fit only the edge order and directions that RectEdges gives.
  return side(right) > 0 && side(left) < 0 && side(start) < 0 && side(end) > 0;
}

// Of equally near pairs the earlier one stays.
void KeepNearer(std::optional<Approach>& nearest, const Segment& first, const Segment& second,
                int threshold) {
  // The boxes are compared first because that is far cheaper than a measurement, and this runs for
  // each pair of edges.
  if (!SegBoxTest(first, second, threshold)) return;
  const auto approach = SegSegDistance(first, second, threshold);
  if (approach && (!nearest || approach->distance < nearest->distance)) nearest = approach;
}

}  // namespace

Rectangle RectEdges(const Segment& centre_line, int half_width) {
  const auto& [from, to] = centre_line;
  const Point way = Direction(centre_line);
  const double length = Distance(from, to);
  // The direction turned by a quarter and scaled to the half width: for the way (3, 4) and half
  // width 10 it is (8, -6).
  const Point right{Truncate(static_cast<double>(way.y) * half_width / length),
                    -Truncate(static_cast<double>(way.x) * half_width / length)};
  return {{{from + right, to + right},
           {from - right, to - right},
           {from + right, from - right},
           {to + right, to - right}}};
}

std::optional<Approach> PointSegDistance(const Segment& segment, Point point, int threshold) {
  const Point way = Direction(segment);
  const std::int64_t along = Dot(point - segment.from, way);
  // A segment without length gives 0 here and so counts as a point; it never reaches the division
  // by length in PointLineDistance.
  if (along <= 0) return PointPointDistance(segment.from, point, threshold);
  if (along >= Dot(way, way)) return PointPointDistance(segment.to, point, threshold);
  return PointLineDistance(segment, point, threshold);
}

std::optional<Approach> SegSegDistance(const Segment& first, const Segment& second, int threshold) {
  if (first.from == first.to) return PointSegDistance(second, first.from, threshold);
  if (second.from == second.to) return PointSegDistance(first, second.from, threshold);
  if (Cross(Direction(first), Direction(second)) != 0) {
    return ObliqueDistance(first, second, threshold);
  }
  // ParallelDistance compares starts with starts and ends with ends, so an opposed segment has to
  // be turned round first.
  const bool opposed = Dot(Direction(first), Direction(second)) < 0;
  return ParallelDistance(first, opposed ? ReverseSegment(second) : second, threshold);
}

std::optional<Approach> RectSegDistance(const Rectangle& rectangle, const Segment& segment,
                                        int threshold) {
  // A segment wholly inside crosses no edge, and its distance to the edges would pass for a gap.
  // One that runs right through has both ends outside and is caught by the edges below.
  for (const Point end : {segment.from, segment.to}) {
    if (PointInRect(rectangle, end)) return TouchAt(end);
  }

  std::optional<Approach> nearest;
  for (const Segment& edge : rectangle) KeepNearer(nearest, edge, segment, threshold);
  return nearest;
}

std::optional<Approach> RectRectDistance(const Rectangle& first, const Rectangle& second,
                                         int threshold) {
  for (std::size_t edge = 0; edge < first.size(); ++edge) {
    if (PointInRect(first, second[edge].from)) return TouchAt(second[edge].from);
    if (PointInRect(second, first[edge].from)) return TouchAt(first[edge].from);
  }

  std::optional<Approach> nearest;
  for (const Segment& edge : first) {
    for (const Segment& other : second) KeepNearer(nearest, edge, other, threshold);
  }
  return nearest;
}

}  // namespace etchwork::check
