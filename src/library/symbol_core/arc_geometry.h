// The ways in which the symbol editors construct arcs. A construction gives nothing when its centre
// would lie outside the usable area or its radius be too long.
#pragma once

#include <optional>

#include "kernel/geometry.h"
#include "modules/angles.h"

namespace etchwork::library {

inline constexpr double kRightAngle = 90;
inline constexpr double kDegreesInTurn = 360;

// The same curve, running counter-clockwise from a start within the first turn.
Arc NormaliseArcAngles(Arc arc);

// Counter-clockwise, from whichever end makes it pass `through`.
std::optional<Arc> ArcThroughThreePoints(Point first, Point second, Point through);

// With the same sweep, one end where it was and the other at the cursor.
std::optional<Arc> DragArcEnd(const Arc& arc, bool start_is_dragged, Point cursor);

// About the same centre, with its circle through the cursor.
Arc ChangeArcRadius(Arc arc, Point cursor);

// The arc that leaves `from` in the direction of `heading` and ends at `to`; none when that lies
// dead ahead or behind. Its centre and radius are the caller's to check.
std::optional<Arc> TangentArc(Point from, Point heading, Point to);

// The direction of travel at `end`, the last point of the arc.
Point HeadingAtEnd(const Arc& arc, Point end);

}  // namespace etchwork::library
