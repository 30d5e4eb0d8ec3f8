#include "kernel/symbol_element.h"

namespace etchwork {
namespace {

// Mirroring exchanges the ends, so that the sweep keeps its sign.
int PlacedStart(const SymbolElement& arc, const Placement& placement) {
  const int turned = arc.start + placement.rotation * kQuarterTurn;
  return Modulo(placement.mirrored ? 2 * kQuarterTurn - turned - arc.sweep : turned, kFullTurn);
}

// A text in mirror writing is turned before it is mirrored, and so counts its turns the other way.
int PlacedRotation(const SymbolElement& text, const Placement& placement) {
  return (text.rotation + (IsSolderSide(text.layer) ? -1 : 1) * placement.rotation) & 3;
}

}  // namespace

SymbolElement SymbolElement::MakeLine(Point from, Point to, Layer layer, int width) {
  return {.kind = ElementKind::kLine, .at = from, .to = to, .layer = layer, .width = width};
}

SymbolElement SymbolElement::MakeRectangle(Point corner, Point extent, Layer layer, int width) {
  return {.kind = ElementKind::kRectangle,
          .at = corner,
          .extent = extent,
          .layer = layer,
          .width = width};
}

SymbolElement SymbolElement::MakeArc(const Arc& arc, Layer layer, int width) {
  return {.kind = ElementKind::kArc,
          .at = arc.centre,
          .radius = arc.radius,
          .start = arc.start,
          .sweep = arc.sweep,
          .layer = layer,
          .width = width};
}

SymbolElement SymbolElement::MakeCircle(Point centre, int radius, Layer layer, int width) {
  return {
      .kind = ElementKind::kCircle, .at = centre, .radius = radius, .layer = layer, .width = width};
}

SymbolElement SymbolElement::MakeText(Point anchor, std::string_view text, Layer layer, int size,
                                      int rotation) {
  return {.kind = ElementKind::kText,
          .at = anchor,
          .text = std::string(text),
          .layer = layer,
          .width = size,
          .rotation = rotation & 3};
}

SymbolElement Placed(SymbolElement element, const Placement& placement) {
  element.at = placement.Place(element.at);
  switch (element.kind) {
    case ElementKind::kLine:
      element.to = placement.Place(element.to);
      break;
    case ElementKind::kRectangle:
      element.extent = placement.PlaceVector(element.extent);
      break;
    case ElementKind::kArc:
      element.start = PlacedStart(element, placement);
      break;
    case ElementKind::kText:
      element.rotation = PlacedRotation(element, placement);
      break;
    case ElementKind::kCircle:
      break;
  }
  if (placement.mirrored) element.layer = Mirrored(element.layer);
  return element;
}

}  // namespace etchwork
