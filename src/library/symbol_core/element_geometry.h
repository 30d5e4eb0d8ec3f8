// What the symbol editors need to know about a single element: whether it fits the usable area,
// whether the cursor is on it, where its ends are, and how it looks when moved or turned.
#pragma once

#include <array>
#include <optional>

#include "kernel/plane.h"
#include "kernel/symbol_element.h"
#include "modules/element_hits.h"

namespace etchwork::library {

// The longest radius or line: from one edge of the usable area to the other.
inline constexpr int kLongestLength = 2 * kBoardLimit;

bool IsInRange(const SymbolElement& element);

// An element that draws nothing.
bool IsDegenerate(const SymbolElement& element);

inline bool IsConductor(const SymbolElement& element) { return !IsPrintLayer(element.layer); }

struct Ends {
  Point picked;
  Point other;  // Of a rectangle the opposite corner, of a circle the centre.
  bool first_is_picked = true;
};

// The end that a click at `cursor` means.
Ends PickedEnd(const SymbolElement& element, Point cursor);
Ends ArcEnds(const Arc& arc, Point cursor);

// A text has none.
std::optional<Point> CentreOf(const SymbolElement& element);

// Left, bottom, right and top, for a rectangle of positive extent.
std::array<Segment, 4> SidesOf(const SymbolElement& rectangle);

Point Midpoint(Point a, Point b);
double DirectionOf(Point vector);                  // Degrees, as AngleOfVector.
Point PolarVector(double length, double degrees);  // Rounded.
inline Point Shifted(Point point, Point offset) { return point + offset; }
Point Rotated(Point point, Point centre, double degrees);

SymbolElement Shifted(SymbolElement element, Point offset);
SymbolElement WithArc(SymbolElement element, const Arc& arc);

// A rectangle stays upright, so its extent takes the nearest quarter turn. A text only moves.
SymbolElement Rotated(SymbolElement element, Point centre, double degrees);

}  // namespace etchwork::library
