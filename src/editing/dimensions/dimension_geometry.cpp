/*
 * Works out the lines, arcs and value texts of dimensions from points, without drawing or storing
 * anything. The linear, angular and radial functions each build unit vectors from their points,
 * place the arrow tips, and return segments that include the arrow heads from ArrowHead.
 * Calculation is in floating point, and Line rounds the ends when a segment is made. Where points
 * coincide so that no direction exists, the linear and radial functions and AngleBetween return
 * nothing.
 */
#include "editing/dimensions/dimension_geometry.h"

#include <cmath>

#include "modules/angles.h"
#include "modules/units.h"
#include "modules/vectors.h"

namespace etchwork::editing::dimensions {
namespace {

// Extension lines reach so far past the dimension line or the arc.
constexpr int kLinearOvershoot = 50;
constexpr int kAngularOvershoot = 250;

constexpr double kDegreesInTurn = 360;

Segment Line(Vector from, Vector to) { return {from.Rounded(), to.Rounded()}; }

void Append(std::vector<Segment>& lines, const std::vector<Segment>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// The tip, on a whole mil, then the two corners of the base, which lies towards `base`, a
// direction of any length. The three lines run tip to corner, corner to corner, corner to tip.
std::vector<Segment> ArrowHead(Vector tip, Vector base, ArrowSize size) {
  // Rounded first, so that the base is laid out from the tip as drawn. For a tip at (0,0), a base
  // towards (1,0), length 100 and half width 20, the corners are (100,-20) and (100,20).
  const Vector t = Vector::Of(tip.Rounded());
  const Vector u = base.Unit();
  const Vector n{u.y, -u.x};
  const Vector middle = t + u * size.Length();
  const Vector left = middle + n * size.half_width;
  const Vector right = middle - n * size.half_width;
  return {Line(t, left), Line(left, right), Line(right, t)};
}

}  // namespace

// `measured` is the displacement to be dimensioned, which need not equal second - first. For first
// (0,0), measured (100,0) and cursor (50,30), the dimension line runs from (0,30) to (100,30), and
// the first extension line ends at (0,80).
std::optional<std::vector<Segment>> LinearDimension(Point first, Point second, Point measured,
                                                    Point cursor, ArrowSize arrows) {
  const Vector d = Vector::Of(measured);
  const double length = d.Length();
  if (length == 0) return std::nullopt;

  const Vector along = d.Unit();
  const Vector normal{along.y, -along.x};
  const Vector c = Vector::Of(cursor - first);
  // The cursor's signed distance from the measured line, counted along `normal`; `position` is how
  // far along that line it lies. In the example they are -30 and 50.
  const double offset = (c.x * d.y - c.y * d.x) / length;
  const double position = Dot(c, d) / length;

  const Vector a = Vector::Of(first) + normal * offset;
  const Vector b = a + d;
  // Takes the sign of the offset, so the extension lines pass the dimension line on the side away
  // from the measured points. With no offset there is no overshoot.
  const double overshoot = offset > 0 ? kLinearOvershoot : offset < 0 ? -kLinearOvershoot : 0;
  const Vector reach = Vector::Of(first) + normal * (offset + overshoot);

  // Between the extension lines the arrows point outwards from inside; beyond them, inwards from
  // outside, and the dimension line reaches out as far on both sides.
  const bool inside = position >= 0 && position <= length;
  // With a length of 100 and the cursor at 130, this is 30, and the dimension line is drawn from
  // -30 to 130.
  const double beyond = position < 0 ? -position : inside ? 0 : position - length;
  const Vector out = along * beyond;

  std::vector<Segment> lines = {Line(a - out, b + out), Line(Vector::Of(first), reach),
                                Line(Vector::Of(second), reach + d)};
  Append(lines, ArrowHead(a, inside ? along : along * -1, arrows));
  Append(lines, ArrowHead(b, inside ? along * -1 : along, arrows));
  return lines;
}

std::optional<Angle> AngleBetween(Point vertex, Point first, Point second) {
  const Point a = first - vertex;
  const Point b = second - vertex;
  if (a == Point{} || b == Point{}) return std::nullopt;

  const double start = AngleOfVector(a.x, a.y);
  double sweep = AngleOfVector(b.x, b.y) - start;
  // Keeps the sweep counter-clockwise from first to second: legs at 350 and 10 degrees give -340,
  // and so 20. Exchanging the points gives the rest of the turn, 340.
  if (sweep < 0) sweep += kDegreesInTurn;
  return Angle{start, sweep};
}

AngularDrawing AngularDimension(Point vertex, Point first, Point second, int radius,
                                bool from_vertex, ArrowSize arrows) {
  const Vector centre = Vector::Of(vertex);
  const Vector a = Vector::Of(first - vertex).Unit();
  const Vector b = Vector::Of(second - vertex).Unit();
  const Angle angle = AngleBetween(vertex, first, second).value_or(Angle{});

  // The arc runs counter-clockwise from the first leg, so its inside lies ahead of the first tip
  // and behind the second.
  std::vector<Segment> lines = ArrowHead(centre + a * radius, {-a.y, a.x}, arrows);
  Append(lines, ArrowHead(centre + b * radius, {b.y, -b.x}, arrows));
  lines.push_back(
      Line(from_vertex ? centre : Vector::Of(first), centre + a * (radius + kAngularOvershoot)));
  lines.push_back(
      Line(from_vertex ? centre : Vector::Of(second), centre + b * (radius + kAngularOvershoot)));
  // The arc takes its angles in quarters of a degree, so 90 degrees becomes 360.
  return {lines, {vertex, radius, Round(4 * angle.start), Round(4 * angle.sweep)}};
}

std::optional<std::vector<Segment>> RadialDimension(Point centre, int radius, Point cursor,
                                                    bool circle, bool from_centre,
                                                    ArrowSize arrows) {
  Vector v = Vector::Of(cursor - centre);
  const double distance = v.Length();
  if (distance == 0) return std::nullopt;

  const Vector c = Vector::Of(centre);
  const Vector u = v.Unit();
  const bool outside = distance > radius;
  const Vector tip = c + u * radius;
  // From outside, the arrow's base lies away from the centre and its tip points in; from inside,
  // it is the other way round.
  const Vector base = outside ? u : u * -1;
  // With the cursor inside a full circle, both lines then start at the centre and together make
  // the diameter. For radius 100 and the cursor 60 to the right, they run to 100 on the right and
  // 100 on the left. The direction `u` has been taken already and is not affected.
  if (circle && distance < radius) v = {};

  std::vector<Segment> lines;
  lines.push_back(!circle && from_centre ? Line(c, c + v) : Line(c + v, tip));
  if (circle) lines.push_back(Line(c - v, c - u * radius));
  Append(lines, ArrowHead(tip, base, arrows));
  if (circle) Append(lines, ArrowHead(c - u * radius, base * -1, arrows));
  return lines;
}

std::string FormatDimensionValue(double value, const ValueStyle& style) {
  constexpr int kInchDecimals = 3;
  constexpr int kMillimetreDecimals = 2;
  int decimals = style.decimals;
  // With no decimals asked for, a value below 1 would lose its digits, so 0.25 inches is given
  // three.
  if (decimals == 0 && std::abs(value) < 1) {
    decimals = style.inches ? kInchDecimals : kMillimetreDecimals;
  }

  std::string text = FormatNumber(value, decimals);
  // Counts back from the end, relying on the text ending in a point and exactly `decimals` digits.
  // The fraction is dropped only if it is all zeros: 2.000 becomes 2, but 2.500 stays as it is.
  const std::size_t point = text.size() - decimals - 1;
  if (text.find_first_not_of('0', point + 1) == std::string::npos) text.erase(point);
  // The minimum covers a text of blanks alone, where the search finds nothing and substr would
  // throw.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace etchwork::editing::dimensions
