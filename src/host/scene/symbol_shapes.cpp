/*
 * Breaks symbols, components and free texts down into single shapes for the sink. Elements are
 * placed first and then pass through ElementShapes, which drops hidden layers and adds colour and
 * layer to what TextShape or FigureShape built. Pads are placed here too but left to PadShapes.
 * Error marks take a way of their own, with a fixed colour and no layer.
 */
#include "host/scene/symbol_shapes.h"

#include <algorithm>
#include <cstdlib>

#include "host/board/pins.h"
#include "host/scene/extents.h"
#include "host/scene/pad_shapes.h"
#include "kernel/symbols.h"
#include "platform/text_screen.h"

namespace etchwork::host {
namespace {

Shape TextShape(const SymbolElement& element, const DrawingStyle& style) {
  // For a text, the width field holds the number of a text size, not a line width.
  const DrawingStyle::TextLook& look = style.OfText(element.width);
  return {.kind = ShapeKind::kText,
          .at = element.at,
          .extent = look.character,
          .width = look.stroke_width,
          .wide = style.true_widths && !style.schematic_side && !IsPrintLayer(element.layer),
          .text = element.text,
          .rotation = element.rotation,
          .mirrored = IsSolderSide(element.layer)};
}

Shape CentreLine(const SymbolElement& element) {
  // The sign of a radius does not matter to the shape, so circles and arcs get its absolute value.
  const int radius = std::abs(element.radius);
  switch (element.kind) {
    case ElementKind::kRectangle:
      return {.kind = ShapeKind::kRectangle, .at = element.at, .extent = element.extent};
    case ElementKind::kCircle:
      return {.kind = ShapeKind::kCircle, .at = element.at, .radius = radius};
    case ElementKind::kArc:
      return {.kind = ShapeKind::kArc,
              .at = element.at,
              .radius = radius,
              .start = element.start,
              .sweep = element.sweep};
    default:
      return {.kind = ShapeKind::kLine, .at = element.at, .extent = element.to - element.at};
  }
}

Shape FigureShape(const SymbolElement& element, const DrawingStyle& style) {
  Shape shape = CentreLine(element);
  // On the schematic side and on print layers, the width field is the number of a line style, and
  // the pen has one width for all. Elsewhere it is a real width, used only with true widths; a
  // rectangle is then filled instead of widened. Without true widths the bare centre line remains.
  if (style.schematic_side || IsPrintLayer(element.layer)) {
    shape.line_style = element.width;
    shape.width = style.silk_width;
  } else if (style.true_widths && element.kind == ElementKind::kRectangle) {
    shape.kind = ShapeKind::kFilledRectangle;
  } else if (style.true_widths) {
    shape.wide = true;
    shape.width = element.width;
  }
  return shape;
}

// In the colour of its layer it would vanish in the very copper that it points at.
void ErrorMarkShapes(const FreeText& mark, const DrawingStyle& style, const ShapeSink& sink) {
  constexpr Point kReach{7, 7};
  Shape label = TextShape(AsElement(mark), style);
  label.colour = kWhite;
  // Keeps the label readable from the front even when its layer is on the solder side.
  label.mirrored = false;
  // Neither shape of the mark has a layer, so a sink that sorts by layer can keep both above the
  // copper.
  sink(label);
  sink({.kind = ShapeKind::kMarkerBox, .at = mark.at, .extent = kReach, .colour = kWhite});
}

}  // namespace

void ElementShapes(const SymbolElement& element, const DrawingStyle& style, const ShapeSink& sink) {
  // The layer is looked up in the element as given, so callers must place it first.
  const DrawingStyle::LayerLook& look = style.Of(element.layer);
  if (!look.shown) return;

  Shape shape =
      element.kind == ElementKind::kText ? TextShape(element, style) : FigureShape(element, style);
  shape.colour = look.colour;
  shape.layer = element.layer;
  sink(shape);
}

void SymbolElementShapes(const StoredSymbol& symbol, int selector, const Placement& placement,
                         const DrawingStyle& style, const ShapeSink& sink) {
  for (const auto& [index, element] : symbol.elements) {
    if (element.Matches(selector)) ElementShapes(Placed(element, placement), style, sink);
  }
}

void SymbolPadShapes(const StoredSymbol& symbol, int first_pad, const Placement& placement,
                     const DrawingStyle& style, const ShapeSink& sink) {
  // Pad numbers count from 1 and the vector from 0. The lower limit keeps a first pad of 0 from
  // reading index -1, and a first pad beyond the last gives nothing.
  for (int number = std::max(first_pad, 1); number <= std::ssize(symbol.pads); ++number) {
    PadShapes(PlacedPad(symbol.pads[number - 1], number, placement), style, sink);
  }
}

void ComponentShapes(const SymbolStore& symbols, const StoredComponent& component,
                     const DrawingStyle& style, const ShapeSink& sink) {
  // Without a symbol not even the name is drawn. With one that the store cannot find, the own
  // symbol and the name still are.
  if (!component.symbol) return;

  if (const StoredSymbol* symbol = symbols.Find(component.symbol)) {
    SymbolElementShapes(*symbol, kDrawnElements, component.placement, style, sink);
    SymbolPadShapes(*symbol, 1, component.placement, style, sink);
  }
  const StoredSymbol* own = symbols.Find(OwnSymbol(component.id));
  // The flag decides as well as the store: a symbol stored under the component's own id is left
  // out while the flag is clear.
  if (own && (component.flags & kComponentHasOwnSymbol) != 0) {
    SymbolElementShapes(*own, kAllElements, component.placement, style, sink);
  }
  ComponentNameShapes(component, style, sink);
}

void ComponentNameShapes(const StoredComponent& component, const DrawingStyle& style,
                         const ShapeSink& sink) {
  if (const auto name = VisibleName(component)) ElementShapes(*name, style, sink);
}

void FreeTextShapes(const FreeText& text, const DrawingStyle& style, const ShapeSink& sink) {
  if ((text.flags & kTextErrorMark) == 0) return ElementShapes(AsElement(text), style, sink);
  // An error mark follows the visibility of its layer although it does not use the layer's colour.
  if (!style.plotting && style.Of(text.style.layer).shown) ErrorMarkShapes(text, style, sink);
}

}  // namespace etchwork::host
