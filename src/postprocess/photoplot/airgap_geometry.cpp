/*
 * Works out shapes and hit tests for airgap plots from the arguments alone, without any shared
 * state. Lengths are whole mils, rounded after the calculation in floating point, while arcs carry
 * their start and sweep in quarter degrees. Cases with no usable direction or length are settled
 * before a division could meet a zero.
 */
#include "postprocess/photoplot/airgap_geometry.h"

#include <cmath>

#include "modules/angles.h"

namespace etchwork::postprocess {
namespace {

constexpr double kQuartersPerDegree = 4;

// `from`, moved so far towards `to`.
std::optional<Point> MovedTowards(Point from, Point to, int distance) {
  // Answered before the length is needed, so two equal points give no division by zero. With any
  // positive distance they fail the next test instead.
  if (distance == 0) return from;
  const double length = Distance(from, to);
  if (distance > length) return std::nullopt;
  const Point way = to - from;
  return from + Point{Round(way.x * distance / length), Round(way.y * distance / length)};
}

bool IsOnLine(Point from, Point to, Point point, double reach) {
  // The cross product divided by the length is the distance from the endless line through both
  // points. The ends are not tested here; that rests on the kernel's search having found the
  // element near the point.
  const auto area = static_cast<double>(Cross(to - from, point - from));
  return from != to && std::abs(area) / Distance(from, to) <= reach;
}

bool IsOnArc(const Arc& arc, Point point, double reach) {
  constexpr double kTurn = 360;
  constexpr double kSlack = 2;  // Degrees beyond the arc's end.
  if (std::abs(Distance(arc.centre, point) - std::abs(arc.radius)) > reach) return false;

  const Point way = point - arc.centre;
  const double start = Modulo(arc.start, kFullTurn) / kQuartersPerDegree;
  const double span = arc.sweep / kQuartersPerDegree;
  // The angle is measured from the start in the direction of the sweep, and the turn added below
  // brings it above zero. With a start of 350 degrees, a sweep of 40 and a point at 10, 10 - 350 +
  // 360 = 20, which lies on the arc.
  const double from_start = (AngleOfVector(way.x, way.y) - start) * (span < 0 ? -1 : 1);
  return std::fmod(from_start + kTurn, kTurn) <= std::abs(span) + kSlack;
}

}  // namespace

int NearestAperture(const ApertureTable& table, int size, ApertureColumn column) {
  std::optional<int> nearest;
  for (int candidate = 1; candidate <= kLargestAperture; ++candidate) {
    if (table[candidate].In(column) == 0) continue;
    // Sizes are tried upwards and only a strictly nearer one wins, so 11 between 10 and 12 gives
    // 10.
    if (!nearest || std::abs(candidate - size) < std::abs(*nearest - size)) nearest = candidate;
  }
  return nearest.value_or(size);
}

HeatRelief MakeHeatRelief(Point centre, int pad_size, int line_width, int thrupass) {
  constexpr double kQuadrant = 90;
  // The line runs just outside the pad, its inner edge touching it: a pad of 60 and a line of 12
  // give a radius of 36.
  const int radius = Round((pad_size + line_width) / 2.0);

  // The round ends of two arcs take up one line width of the bridge between them.
  const double span =
      radius > 0 ? kQuadrant - Degrees(static_cast<double>(thrupass + line_width) / radius) : 0;

  HeatRelief relief;
  if (span > 0) {
    // Centres the first arc on 90 degrees, and the others follow by quarter turns. That puts the
    // gaps on the diagonals.
    const int first_start = Round((kQuadrant - span / 2) * kQuartersPerDegree);
    for (int start = first_start; start < first_start + kFullTurn; start += kQuarterTurn) {
      relief.arcs.push_back({centre, radius, start, Round(span * kQuartersPerDegree)});
    }
  } else {
    const int half = Round(pad_size / 2.0);
    for (const int height : {radius, -radius}) {
      relief.bars.push_back({centre + Point{-half, height}, centre + Point{half, height}});
    }
  }
  return relief;
}

std::optional<Segment> TrimSegment(Segment segment, int at_start, int at_end) {
  const auto from = MovedTowards(segment.from, segment.to, at_start);
  if (!from) return std::nullopt;
  // Measured from the start already moved, so both cuts must fit together: a length of 100 cut by
  // 60 has 40 left, and a second cut of 50 gives nothing.
  const auto to = MovedTowards(segment.to, *from, at_end);
  if (!to) return std::nullopt;
  return Segment{*from, *to};
}

bool IsOnMaskElement(const SymbolElement& element, Point point, double reach) {
  if (element.kind == ElementKind::kLine) return IsOnLine(element.at, element.to, point, reach);
  if (element.kind == ElementKind::kArc) return IsOnArc(element.AsArc(), point, reach);
  // A rectangle needs no closer test than the kernel's search; other kinds never count.
  return element.kind == ElementKind::kRectangle;
}

Box GrownBy(const Box& box, int growth) {
  // Only the corner's shift is halved, so odd growth is kept in full: for 5 the least corner moves
  // by 2 and the greatest by 3.
  const Point corner = box.least - Point{growth / 2, growth / 2};
  return {corner, corner + box.Size() + Point{growth, growth}};
}

}  // namespace etchwork::postprocess
