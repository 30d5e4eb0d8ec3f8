#include "library/blocks/hatching.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/element_geometry.h"
#include "modules/angles.h"

namespace etchwork::library::gosten {
namespace {

constexpr double kUprightSlant = 0.01;  // A smaller sine or cosine counts as none.
constexpr double kParallelSlant = 0.001;

// How near a line may pass a corner, or run beside a sloping side, to count as on it.
constexpr double kCornerTolerance = 0.5;
constexpr double kSlopeTolerance = 3;

// Ends that lie this close are meant to meet.
constexpr double kWidestGap = 4.5;

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kBothSides = kLeft | kRight;

bool IsRound(const SymbolElement& element) {
  return element.kind == ElementKind::kArc || element.kind == ElementKind::kCircle;
}

}  // namespace

Box ExtentOf(std::span<const SymbolElement> boundary) {
  Box extent = Box::Empty();
  for (const SymbolElement& element : boundary) {
    if (element.kind == ElementKind::kLine) extent = extent.Joined(element.at).Joined(element.to);
    if (element.kind == ElementKind::kRectangle) extent = extent.Joined(element.AsBox());
    if (IsRound(element)) extent = extent.Joined(ArcExtent(element.AsArc()));
  }
  return extent;
}

Hatching::Hatching(std::span<const SymbolElement> boundary, int density, double degrees) {
  const double radians = Radians(std::remainder(degrees, kDegreesInTurn / 2));
  if (std::cos(radians) < kUprightSlant) {
    cosine_ = 0;
    sine_ = 1;
  } else if (std::abs(std::sin(radians)) >= kUprightSlant) {
    cosine_ = std::cos(radians);
    sine_ = std::sin(radians);
  }

  // The ends of lines are exact, so they come first and those of arcs are joined to them.
  for (const SymbolElement& element : boundary) {
    if (element.kind == ElementKind::kLine) AddSegment({element.at, element.to});
    if (element.kind == ElementKind::kRectangle) {
      for (const Segment& side : SidesOf(element)) AddSegment(side);
    }
  }
  for (const SymbolElement& element : boundary) {
    if (IsRound(element) && !IsDegenerate(element)) AddArc(NormaliseArcAngles(element.AsArc()));
  }

  const Box box = ExtentOf(boundary);
  if (box.IsEmpty()) return;
  const bool rising = sine_ > 0;
  origin_ = PlaceOf({box.least.x, rising ? box.greatest.y : box.least.y}).across;
  step_ = rising ? -density : density;
  line_count_ = Truncate((box.Width() * std::abs(sine_) + box.Height() * cosine_) / density);
}

std::vector<Segment> Hatching::Strokes(int line) const {
  const double across = origin_ + line * step_;
  std::vector<Crossing> crossings;
  for (const Edge& edge : edges_) {
    if (const auto crossing = CrossingOf(edge, across)) crossings.push_back(*crossing);
  }
  std::ranges::sort(crossings, {}, &Crossing::along);

  // Where the boundary only touches the line, or runs along it and turns back, no more than one of
  // the line's sides changes between outside and inside, and a stroke neither begins nor ends.
  std::vector<Segment> strokes;
  std::optional<Point> start;
  int sides_inside = 0;
  for (const Crossing& crossing : crossings) {
    sides_inside ^= crossing.sides;
    const Point at = PointAt({crossing.along, across});
    if (!start && sides_inside == kBothSides) start = at;
    if (start && sides_inside == 0) {
      if (*start != at) strokes.push_back({*start, at});
      start.reset();
    }
  }
  return strokes;
}

Hatching::Place Hatching::PlaceOf(Point point) const {
  return {point.x * cosine_ + point.y * sine_, point.y * cosine_ - point.x * sine_};
}

Point Hatching::PointAt(Place place) const {
  return NearestPoint(kBoardArea, {Round(place.along * cosine_ - place.across * sine_),
                                   Round(place.along * sine_ + place.across * cosine_)});
}

std::size_t Hatching::CornerAt(Point point, double widest_gap) {
  const Place place = PlaceOf(point);
  const auto gap_to = [&](const Corner& corner) {
    return std::hypot(corner.along - place.along, corner.across - place.across);
  };
  const auto nearest = std::ranges::min_element(corners_, {}, gap_to);
  if (nearest != corners_.end() && gap_to(*nearest) <= widest_gap) {
    return nearest - corners_.begin();
  }
  corners_.push_back({place, kCornerTolerance});
  return corners_.size() - 1;
}

void Hatching::AddEdge(const Edge& edge) {
  edges_.push_back(edge);
  ++corners_[edge.from].edge_count;
  ++corners_[edge.to].edge_count;
}

void Hatching::AddSegment(const Segment& segment) {
  const Edge edge{CornerAt(segment.from, kWidestGap), CornerAt(segment.to, kWidestGap)};
  AddEdge(edge);

  const Place run = PlaceOf(segment.to - segment.from);
  const bool sloping = sine_ != 0 && cosine_ != 0;
  if (sloping && std::abs(run.across) < kParallelSlant * std::abs(run.along)) {
    corners_[edge.from].tolerance = corners_[edge.to].tolerance = kSlopeTolerance;
  }
}

// The arc is cut where it runs parallel to the lines.
void Hatching::AddArc(const Arc& arc) {
  constexpr double kHalfTurn = std::numbers::pi;
  const Place centre = PlaceOf(arc.centre);
  const double radius = std::abs(arc.radius);
  const double widest_gap = std::max(kWidestGap, radius * RadiansOf(1));  // Its angles are coarse.
  const Arc once_round{arc.centre, arc.radius, arc.start, std::min(arc.sweep, kFullTurn)};

  // In half turns from the point farthest to the left of the lines' direction.
  const double start = (RadiansOf(arc.start) - std::atan2(sine_, cosine_)) / kHalfTurn - 0.5;
  const double end = start + RadiansOf(once_round.sweep) / kHalfTurn;

  std::size_t from = CornerAt(ArcStart(once_round), widest_gap);
  const std::size_t last = CornerAt(ArcEnd(once_round), widest_gap);
  for (int half = Truncate(std::floor(start)); half < end; ++half) {
    const double bulge = half % 2 == 0 ? -radius : radius;
    std::size_t to = last;
    if (half + 1 < end) {
      // A line that cuts off no more than a unit each way is a tangent.
      to = corners_.size();
      corners_.push_back({{centre.along, centre.across + bulge}, 1 / (2 * radius)});
    }
    AddEdge({from, to, centre, bulge});
    from = to;
  }
}

std::optional<Hatching::Crossing> Hatching::CrossingOf(const Edge& edge, double across) const {
  const auto side_of = [&](const Corner& corner) {
    if (std::abs(corner.across - across) <= corner.tolerance) return 0;
    return corner.across > across ? kLeft : kRight;
  };
  const Corner& from = corners_[edge.from];
  const Corner& to = corners_[edge.to];
  if (side_of(from) == side_of(to)) return std::nullopt;

  const int sides = side_of(from) | side_of(to);
  if (sides != kBothSides) {
    const Corner& touching = side_of(from) == 0 ? from : to;
    const bool loose_end = touching.edge_count == 1;
    return Crossing{touching.along, loose_end ? kBothSides : sides};
  }

  if (edge.bulge == 0) {
    const double share = (across - from.across) / (to.across - from.across);
    return Crossing{std::lerp(from.along, to.along, share), sides};
  }
  const double height = (across - edge.centre.across) / edge.bulge;
  const double half_chord = edge.bulge * std::sqrt(std::max(0.0, 1 - height * height));
  return Crossing{edge.centre.along + half_chord, sides};
}

}  // namespace etchwork::library::gosten
