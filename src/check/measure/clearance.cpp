/*
 * Turns picked shapes into measurement items and computes the gap between two of them. Pads, vias
 * and arcs are reduced to a point with a size per layer; other shapes keep a centre line with a
 * width. ComputeClearance chooses the formula by that division, measures between points or centre
 * lines, and takes off half of both widths. The point of an arc depends on the cursor, so
 * TrackFirstItem has to run on a first item before its clearance is computed.
 */
#include "check/measure/clearance.h"

#include <algorithm>
#include <cmath>

#include "kernel/plane.h"
#include "modules/angles.h"

namespace etchwork::check {
namespace {

// Stands in for a squared half length of 0, so that ProjectOnto divides 0 by 0.1 and yields the
// midpoint.
constexpr double kLeastHalfLengthSquared = 0.1;

// Across the second vector: a.y b.x - a.x b.y.
double AcrossOf(Vector a, Vector b) { return a.y * b.x - a.x * b.y; }

double ClampedToUnit(double parameter) { return std::clamp(parameter, -1.0, 1.0); }

double DistanceToSegment(const MeasurementItem& segment, Vector point) {
  const Vector nearest = segment.centre + segment.half * ProjectOnto(segment, point);
  return (nearest - point).Length();
}

// Scales the way from the centre to the cursor to the radius. The cursor must not be on the
// centre, where the length is 0; both callers test for that first.
Vector PointOnArc(const ArcPath& arc, Point cursor) {
  const Vector way = Vector::Of(cursor) - arc.centre;
  const double length = way.Length();
  return arc.centre + way * (arc.radius / length);
}

// Measures the angle from the arc's start, brought up to 0 or more. With start 90 and sweep -90, a
// point at 45 degrees gives -45, then 315, which is at least 360 - 90 = 270 and so lies on the
// arc.
bool IsWithinSweep(const ArcPath& arc, Vector point) {
  const Vector way = point - arc.centre;
  double angle = AngleOfVector(way.x, way.y) - arc.start;
  if (angle < 0) angle += 360;
  return arc.sweep > 0 ? angle <= arc.sweep : angle >= 360 + arc.sweep;
}

// Finds the shown layer with the smallest gap. With centres 100 apart and sizes 60 and 50 the gap
// is 100 - 55 = 45. If none of these layers is shown, the layer stays empty.
Clearance PadPairClearance(const MeasurementItem& first, const MeasurementItem& second,
                           const std::bitset<kLayerCount>& shown) {
  const double distance = (second.reference - first.reference).Length();
  Clearance clearance;
  for (int number = LayerNumber(Layer::kComponentMask); number <= LayerNumber(Layer::kSolderMask);
       ++number) {
    if (!shown[number]) continue;
    const double gap = std::max(0.0, distance - (first.sizes[number] + second.sizes[number]) / 2.0);
    // The gap is already held at 0 or above, so pads that overlap on several layers tie, and the
    // highest layer number among them is reported.
    if (!clearance.layer || gap <= clearance.gap) {
      clearance.gap = gap;
      clearance.layer = LayerOf(number);
    }
  }
  return clearance;
}

// The segment's layer decides which pad size counts. The gap may come out negative here;
// ComputeClearance raises it to 0.
Clearance PadSegmentClearance(const MeasurementItem& pad, const MeasurementItem& segment) {
  const double distance = DistanceToSegment(segment, pad.reference);
  const int size = pad.sizes[LayerNumber(segment.layer)];
  return {.gap = distance - (size + segment.width) / 2.0, .layer = segment.layer};
}

}  // namespace

MeasurementItem PadItem(Point centre, const std::array<int, kLayerCount>& sizes, int net) {
  return {.is_point = true, .reference = Vector::Of(centre), .sizes = sizes, .net = net};
}

MeasurementItem SegmentItem(ItemKind kind, Point reference, Point other, int width, Layer layer,
                            int net) {
  const Vector from = Vector::Of(reference);
  const Vector to = Vector::Of(other);
  // Points from the other end to the reference, so parameter 1 is the reference and -1 the other
  // end.
  const Vector half = (from - to) * 0.5;
  const double squared = Dot(half, half);
  return {.kind = kind,
          .reference = from,
          .centre = (from + to) * 0.5,
          .half = half,
          .half_length_squared = squared == 0 ? kLeastHalfLengthSquared : squared,
          .width = width,
          .layer = layer,
          .net = net};
}

MeasurementItem ArcItem(const Arc& arc, int width, Layer layer, int net, Point cursor) {
  double start = DegreesOf(arc.start);
  if (start < 0) start += 360;
  if (start > 360) start -= 360;
  // A radius counts by its magnitude; taken as signed, the point would lie across the centre.
  const ArcPath path{Vector::Of(arc.centre), std::abs(double(arc.radius)), start,
                     DegreesOf(arc.sweep)};

  // The width counts as the size on the arc's own layer; the sizes on the others stay 0.
  std::array<int, kLayerCount> sizes{};
  sizes[LayerNumber(layer)] = width;
  MeasurementItem item = PadItem({}, sizes, net);
  item.kind = ItemKind::kConductorArc;
  item.arc = path;
  const Point on_arc = cursor == arc.centre ? ArcStart(arc) : PointOnArc(path, cursor).Rounded();
  item.reference = Vector::Of(on_arc);
  return item;
}

// Moves the item's reference for an arc, and thereby changes the clearance computed later. For a
// segment just the returned start follows the cursor, as its clearance uses the centre line.
Point TrackFirstItem(MeasurementItem& item, Point cursor) {
  if (item.arc) {
    if (Vector::Of(cursor) == item.arc->centre) return item.reference.Rounded();
    const Point on_arc = PointOnArc(*item.arc, cursor).Rounded();
    if (IsWithinSweep(*item.arc, Vector::Of(on_arc))) item.reference = Vector::Of(on_arc);
    return item.reference.Rounded();
  }
  if (item.is_point || !item.HasLength()) return item.reference.Rounded();
  return (item.centre + item.half * ProjectOnto(item, Vector::Of(cursor))).Rounded();
}

// With half (10, 0) and a point 5 to the right of the centre, 50 / 100 = 0.5. A point beyond an
// end is clamped to that end.
double ProjectOnto(const MeasurementItem& segment, Vector point) {
  return ClampedToUnit(Dot(segment.half, point - segment.centre) / segment.half_length_squared);
}

double SegmentPairDistance(const MeasurementItem& first, const MeasurementItem& second) {
  // A segment of no length is its point; the parallel formula would not see where it lies.
  if (!second.HasLength()) return DistanceToSegment(first, second.centre);
  if (!first.HasLength()) return DistanceToSegment(second, first.centre);

  const Vector h1 = first.half;
  const Vector h2 = second.half;
  const Vector dc = second.centre - first.centre;
  const double den = h1.y * h2.x - h1.x * h2.y;

  // Parallel lines have no single crossing. Half lengths of 5 each, with centres 14 apart along
  // and 3 across, leave 14 - 5 - 5 = 4 between the ends, so the distance is hypot(4, 3) = 5. If
  // the segments overlap lengthwise, just the distance across counts.
  if (den == 0) {
    const double l1 = std::sqrt(first.half_length_squared);
    const double l2 = std::sqrt(second.half_length_squared);
    const double across = std::abs(AcrossOf(dc, h2)) / l2;
    const double along = std::abs(Dot(dc, h2)) / l2 - l2 - l1;
    return along > 0 ? std::hypot(along, across) : across;
  }

  // Solves first.centre + s * h1 = second.centre + t * h2. The lines cross within both segments
  // when s and t both lie from -1 to 1.
  double s = AcrossOf(dc, h2) / den;
  double t = AcrossOf(dc, h1) / den;
  const bool s_clamped = std::abs(s) > 1;
  const bool t_clamped = std::abs(t) > 1;
  s = ClampedToUnit(s);
  t = ClampedToUnit(t);
  if (!s_clamped && !t_clamped) return 0;  // The centre lines cross.

  // Otherwise the nearest pair includes an end of a segment whose parameter was out of range. When
  // both were, either end may be the nearer, so both distances are compared.
  double distance = INFINITY;
  if (t_clamped) distance = DistanceToSegment(first, second.centre + h2 * t);
  if (s_clamped) distance = std::min(distance, DistanceToSegment(second, first.centre + h1 * s));
  return distance;
}

Clearance ComputeClearance(const MeasurementItem& first, const MeasurementItem& second,
                           const std::bitset<kLayerCount>& shown) {
  Clearance clearance;
  if (first.is_point && second.is_point) {
    clearance = PadPairClearance(first, second, shown);
  } else if (first.is_point) {
    clearance = PadSegmentClearance(first, second);
  } else if (second.is_point) {
    clearance = PadSegmentClearance(second, first);
  } else if (first.layer != second.layer) {
    clearance.on_different_layers = true;
  } else {
    clearance.gap = SegmentPairDistance(first, second) - (first.width + second.width) / 2.0;
    clearance.layer = first.layer;
  }
  clearance.gap = std::max(0.0, clearance.gap);
  // Net 0 means no net, so two items without one do not count as the same net.
  clearance.same_net = first.net != 0 && first.net == second.net;
  return clearance;
}

}  // namespace etchwork::check
