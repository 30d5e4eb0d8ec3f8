// Whether the cursor is on a symbol element that the kernel found near it: the fine test that the
// symbol editors and the clearance measurement share.
#pragma once

#include "kernel/plane.h"
#include "kernel/symbol_element.h"

namespace etchwork {

// A text always passes; a rectangle is hit anywhere but deep inside.
bool IsHit(const SymbolElement& element, Point cursor, int tolerance);

// To the whole line through the segment's ends; 0 when they coincide.
double DistanceToLine(Point point, const Segment& segment);

// How far the cursor lies from the arc's start, in degrees, in the sense of the sweep.
double AngleAlong(const Arc& arc, Point cursor);

}  // namespace etchwork
