// Whether the cursor is on a symbol element that the kernel found near it: the fine test that the
// symbol editors and the clearance measurement share.
#pragma once

#include "kernel/plane.h"
#include "kernel/symbol_element.h"

namespace etchwork {

struct HitTolerance {
  int reach;

  // A rectangle lower than twice the reach is missed so near its middle line, if not 0.
  int thin_rectangle_band = 0;
};

// A text always passes; a rectangle is hit anywhere but deep inside.
bool IsHit(const SymbolElement& element, Point cursor, HitTolerance tolerance);
inline bool IsHit(const SymbolElement& element, Point cursor, int reach) {
  return IsHit(element, cursor, HitTolerance{reach});
}

// To the whole line through the segment's ends; 0 when they coincide.
double DistanceToLine(Point point, const Segment& segment);

// How far the cursor lies from the arc's start, in degrees, in the sense of the sweep.
double AngleAlong(const Arc& arc, Point cursor);

}  // namespace etchwork
