/*
 * Works out the boxes that texts, symbol elements and whole components take up, and whether an
 * element touches a window. Free texts and component names are first turned into text elements, so
 * that one set of rules measures them all. Elements of a symbol are placed on the board before
 * they are measured, and their boxes are then joined.
 */
#include "host/scene/extents.h"

#include "host/board/pins.h"
#include "kernel/plane.h"

namespace etchwork::host {
namespace {

SymbolElement TextElement(Point anchor, std::string_view text, const TextStyle& style) {
  return SymbolElement::MakeText(anchor, text, style.layer, style.size, style.rotation);
}

}  // namespace

// The text is one row of equal cells: 4 characters of 60 by 100 span 240 by 100 before turning.
// Rotation and mirroring may make either part negative, so this is a vector from the anchor, not a
// size.
Point TextExtent(const DrawingStyle& style, int size, int length, int rotation, bool mirrored) {
  const Point character = style.OfText(size).character;
  const Placement orientation{.rotation = rotation, .mirrored = mirrored};
  return orientation.PlaceVector({character.x * length, character.y});
}

SymbolElement AsElement(const FreeText& text) {
  return TextElement(text.at, text.text, text.style);
}

std::optional<SymbolElement> VisibleName(const StoredComponent& component) {
  // The label's offset belongs to the component, so the element is built there first and then
  // placed along with it.
  if (!component.symbol || (component.flags & kComponentNameVisible) == 0) return std::nullopt;
  return Placed(TextElement(component.label.offset, component.name, component.label.style),
                component.placement);
}

Box ElementExtent(const SymbolElement& element, const DrawingStyle& style) {
  switch (element.kind) {
    case ElementKind::kLine:
      return Box::Spanning(element.at, element.to);
    case ElementKind::kRectangle:
      return element.AsBox();
    case ElementKind::kArc:
    case ElementKind::kCircle:
      return ArcExtent(element.AsArc());
    case ElementKind::kText:
      break;
  }
  // A text keeps its size in the width field, and is mirrored when its layer is on the solder
  // side.
  const Point extent = TextExtent(style, element.width, static_cast<int>(element.text.size()),
                                  element.rotation, IsSolderSide(element.layer));
  return Box::Spanning(element.at, element.at + extent);
}

bool MeetsWindow(const SymbolElement& element, const Box& window, const DrawingStyle& style) {
  if (!style.Of(element.layer).shown) return false;
  switch (element.kind) {
    case ElementKind::kLine:
      // A box would be too coarse here: the one around a line from 0,0 to 100,100 covers 90,10,
      // which the line itself passes by. Circles are tested as full discs for the same reason at
      // their corners.
      return SegmentMeetsBox({element.at, element.to}, window);
    case ElementKind::kCircle:
      return DiscMeetsBox(element.at, element.radius, window);
    default:
      return ElementExtent(element, style).Meets(window);
  }
}

Box Enclosing(const std::optional<Box>& so_far, const Box& more) {
  // The first box is taken as it is, since joining it to an empty box at 0,0 would stretch the
  // extent to the origin.
  return so_far ? so_far->Joined(more) : more;
}

std::optional<Box> ElementsExtent(const StoredSymbol& symbol, int selector,
                                  const Placement& placement, const DrawingStyle& style) {
  std::optional<Box> extent;
  for (const auto& [index, element] : symbol.elements) {
    if (element.Matches(selector)) {
      extent = Enclosing(extent, ElementExtent(Placed(element, placement), style));
    }
  }
  return extent;
}

ComponentBoxes BoxesOf(const SymbolStore& symbols, const StoredComponent& component,
                       const DrawingStyle& style) {
  const Placement& placement = component.placement;
  std::optional<Box> pads;
  std::optional<Box> body;
  if (const StoredSymbol* symbol = symbols.Find(component.symbol)) {
    for (const StoredPad& pad : symbol->pads) {
      pads = Enclosing(pads, PadSquare(placement.Place(pad.at), pad.sizes));
    }
    body = ElementsExtent(*symbol, kDrawnElements, placement, style);
  }
  const Box origin{placement.origin, placement.origin};
  // Pads and body stand in for each other when one has no extent. With neither, or with a symbol
  // that is not found, both are a single point at the component's origin.
  return {pads.value_or(body.value_or(origin)), body.value_or(pads.value_or(origin))};
}

}  // namespace etchwork::host
