// The lines, arcs and texts of which a dimension is made, worked out from its points and the
// cursor. The programs' dialogue lies elsewhere; these know no kernel and no screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/plane.h"

namespace etchwork::editing::dimensions {

// An arrow head is as long as so many half widths.
struct ArrowSize {
  int half_width = 25;  // Mils.
  int ratio = 8;

  int Length() const { return ratio * half_width; }
};

// The dimension line, the two extension lines and the two arrows of the distance `measured` from
// `first`: the line runs through the cursor's offset, parallel to `measured`. `second` is where the
// second extension line starts. None when `measured` has no length.
std::optional<std::vector<Segment>> LinearDimension(Point first, Point second, Point measured,
                                                    Point cursor, ArrowSize arrows);

// The angle counter-clockwise from the direction of the first leg to that of the second, in
// degrees: a start within 0 to 360 and a sweep within 0 to 360. None when a leg has no length.
struct Angle {
  double start = 0;
  double sweep = 0;
};
std::optional<Angle> AngleBetween(Point vertex, Point first, Point second);

// The two arrows, the two extension lines, and the arc at `radius` from the vertex. With
// `from_vertex` the extension lines start at the vertex instead of at the legs' points.
struct AngularDrawing {
  std::vector<Segment> lines;
  Arc arc;
};
AngularDrawing AngularDimension(Point vertex, Point first, Point second, int radius,
                                bool from_vertex, ArrowSize arrows);

// The leaders and the arrows that point at an arc or a circle from the cursor; a circle has two of
// each, across its diameter. With `from_centre` an arc's leader runs from the centre to the cursor.
// None when the cursor is on the centre, where no direction is known.
std::optional<std::vector<Segment>> RadialDimension(Point centre, int radius, Point cursor,
                                                    bool circle, bool from_centre,
                                                    ArrowSize arrows);

// How a measure is written.
struct ValueStyle {
  int decimals = 0;  // 0 picks them by the value.
  bool inches = true;
};

// The number alone: a value below 1 gets 3 decimals in inches and 2 in millimetres when none are
// chosen, and decimals that are all zero go together with their point.
std::string FormatDimensionValue(double value, const ValueStyle& style);

}  // namespace etchwork::editing::dimensions
