/*
 * Works out arcs as chains of chords between whole coordinates. RoundLead and RoundCorner each
 * describe an arc by start, centre, end and turn in floating point; BendsBetween then makes points
 * of it. No state is kept between calls.
 */
#include "editing/traces/rounding.h"

#include <cmath>

#include "kernel/plane.h"
#include "modules/angles.h"

namespace etchwork::editing::traces {
namespace {

constexpr int kStepDegrees = 15;
constexpr int kStepsInCircle = 360 / kStepDegrees;
// One and a half steps. An arc stops stepping once its end is nearer than this, so the last chord
// is never a tiny remainder. At radius 100 the limit is 39: a quarter circle steps to 75 degrees,
// where the end is 26 away, and then goes straight to it.
constexpr double kChordLimitPerRadius = Radians(1.5 * kStepDegrees);
constexpr int kLeastRadius = 10;
constexpr int kLeastChord = 10;

Vector LeftOf(Vector vector) { return {-vector.y, vector.x}; }

Vector Rotated(Vector vector, double radians) {
  return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

Point Nearest(Vector place) {
  return {SaturatedWord(Round(place.x)), SaturatedWord(Round(place.y))};
}

struct Bow {
  Vector start;
  Vector centre;
  Vector end;
  int turn = 0;  // 1 counter-clockwise, -1 clockwise.

  double Radius() const { return (start - centre).Length(); }
};

// With both ends.
std::vector<Point> ArcPoints(const Bow& bow) {
  const Point end = Nearest(bow.end);
  const int chord_limit = Round(bow.Radius() * kChordLimitPerRadius);

  std::vector<Point> points = {Nearest(bow.start)};
  Point point = points.front();
  // A small arc gets no steps and becomes one chord. Otherwise a full circle is the most, so the
  // loop ends even if the end point is never approached.
  const int steps = Round(bow.Radius()) < kLeastRadius ? 0 : kStepsInCircle;
  for (int step = 1; step <= steps && Distance(point, end) >= chord_limit; ++step) {
    const double angle = Radians(bow.turn * step * kStepDegrees);
    // Turned from the start each time, not from the previous point, so that rounding errors do not
    // add up.
    point = Nearest(bow.centre + Rotated(bow.start - bow.centre, angle));
    // Measured from the last point that was kept. At radius 20 a step moves by about 5, so roughly
    // every second one is kept.
    if (Distance(point, points.back()) >= kLeastChord) points.push_back(point);
  }
  if (end != points.back()) points.push_back(end);
  return points;
}

std::vector<Point> BendsBetween(Point from, const Bow& bow, Point to) {
  std::vector<Point> bends = ArcPoints(bow);
  // Both ends are points of the trace already, and repeating them would give segments of no
  // length.
  std::erase_if(bends, [&](Point bend) { return bend == from || bend == to; });
  return bends;
}

// From `start` around `centre` as far as the tangent that runs through `target`.
Bow BowTowards(Vector start, Vector centre, int turn, Vector target) {
  const double radius = (start - centre).Length();
  const Vector outward = target - centre;
  // The angle at the centre between target and tangent point: 60 degrees for radius 10 and
  // distance 20. The cap keeps a rounding error from taking acos out of its range.
  const double angle = std::acos(std::min(1.0, radius / outward.Length()));
  return {start, centre, centre + Rotated(outward.Unit(), -turn * angle) * radius, turn};
}

}  // namespace

RoundedLead RoundLead(Point from, Vector heading, Point to, int radius, bool square) {
  const Vector way = Vector::Of(to - from);
  if (heading.Length() == 0) return {{}, way};

  const Vector forward = heading.Unit();
  const double ahead = Dot(forward, way);
  const double aside = Dot(LeftOf(forward), way);
  if (Round(aside) == 0) return {{}, way};

  // The radius is cut to fit: for a target 100 ahead and 30 aside, 50 becomes 30.
  double used = std::min({std::abs(aside), std::abs(ahead), 1.0 * radius});
  // Behind the start, half the sideways distance is the largest radius whose half circle still
  // ends level with the target.
  if (ahead < 0) used = square ? std::abs(aside) / 2 : std::min(used, std::abs(aside) / 2);

  const int turn = Sign(aside);
  const Vector inward = LeftOf(forward) * turn;
  if (square && ahead >= 0) {
    // Goes straight on until the arc fits. In that example it starts after 70 and ends exactly on
    // the target; with a radius of 0 it shrinks to a sharp corner.
    const Vector start = Vector::Of(from) + forward * (ahead - used);
    const Vector centre = start + inward * used;
    return {BendsBetween(from, {start, centre, centre + forward * used, turn}, to), inward};
  }
  if (used == 0) return {{}, way};

  const Vector start = Vector::Of(from);
  const Bow bow = BowTowards(start, start + inward * used, turn, Vector::Of(to));
  return {BendsBetween(from, bow, to), LeftOf(bow.end - bow.centre) * turn};
}

bool CanRound(const Corner& corner) {
  return Cross(corner.at - corner.before, corner.after - corner.at) != 0;
}

RoundedCorner RoundCorner(const Corner& corner, double reach) {
  const Vector at = Vector::Of(corner.at);
  const Vector back = Vector::Of(corner.before) - at;
  const Vector onward = Vector::Of(corner.after) - at;
  reach = std::min({reach, back.Length(), onward.Length()});

  // The centre lies on the bisector at reach divided by the cosine of half the angle. For a right
  // angle and reach 30 that is 42.4 from the corner, which gives radius 30.
  const Vector bisector = (back.Unit() + onward.Unit()).Unit();
  const Bow bow{.start = at + back.Unit() * reach,
                .centre = at + bisector * (reach / Dot(bisector, back.Unit())),
                .end = at + onward.Unit() * reach,
                .turn = Sign(Dot(LeftOf(onward), back))};
  return {BendsBetween(corner.before, bow, corner.after), bow.Radius()};
}

}  // namespace etchwork::editing::traces
