// The graphic elements that a symbol is drawn with.
#pragma once

#include <string>
#include <string_view>

#include "kernel/geometry.h"
#include "kernel/layers.h"

namespace etchwork {

enum class ElementKind { kLine = 3, kRectangle = 4, kText = 22, kArc = 28, kCircle = 29 };

// The low four flags of an element are its class; the others (16 to 128) are the programs' marks.
// A selector is a mask of flags: it matches an element that has any of them.
inline constexpr int kOrdinaryElement = 1;
inline constexpr int kFillElement = 2;
inline constexpr int kDimensionElement = 4;
inline constexpr int kAttributeText = 8;
inline constexpr int kMarkedElement = 64;
inline constexpr int kBodyElements = kOrdinaryElement | kFillElement;
inline constexpr int kDrawnElements = kBodyElements | kDimensionElement;
inline constexpr int kAllElements = kDrawnElements | kAttributeText;

// The links of the attribute texts. The name text of a copper area names its net.
inline constexpr int kNameTextLink = 1;
inline constexpr int kDescriptionTextLink = 2;
inline constexpr int kReferencePointLink = 3;

// Members that the kind does not use are zero.
struct SymbolElement {
  ElementKind kind = ElementKind::kLine;
  Point at;      // A line's first end, a rectangle's corner, a text's anchor, a centre.
  Point to;      // A line's second end.
  Point extent;  // A rectangle's width and height, signed.
  int radius = 0;
  int start = 0;
  int sweep = 0;
  std::string text;

  Layer layer = Layer::kComponentPrint;
  int width = 0;     // Mils of a conductor, line style of an outline, size of a text.
  int rotation = 0;  // Of a text, in quarter turns.

  int flags = kOrdinaryElement;
  int link = 0;   // -n belongs to pad n; above 0 a group, or which attribute text it is.
  int index = 0;  // From 1. It stays the same when other elements are deleted.

  static SymbolElement MakeLine(Point from, Point to, Layer layer, int width);
  static SymbolElement MakeRectangle(Point corner, Point extent, Layer layer, int width);
  static SymbolElement MakeArc(const Arc& arc, Layer layer, int width);
  static SymbolElement MakeCircle(Point centre, int radius, Layer layer, int width);
  static SymbolElement MakeText(Point anchor, std::string_view text, Layer layer, int size,
                                int rotation);

  bool operator==(const SymbolElement&) const = default;
  bool Matches(int selector) const { return (flags & selector) != 0; }
  Arc AsArc() const {
    return {at, radius, start, kind == ElementKind::kCircle ? kFullTurn : sweep};
  }
  Box AsBox() const { return Box::Spanning(at, at + extent); }  // Of a rectangle.
};

// The element as it lies on the page when its symbol is placed so.
SymbolElement Placed(SymbolElement element, const Placement& placement);

}  // namespace etchwork
