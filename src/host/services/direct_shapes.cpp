/*
 * Turns the arguments of one direct drawing code into a Shape. TakeGeometry picks the taker for
 * the code, and the takers consume arguments strictly in call order, so their initialisers rely on
 * braces being evaluated left to right. TakeDirectShape then adds the colour, line style and width
 * from the drawing state.
 */
#include "host/services/direct_shapes.h"

#include "host/services/drawing.h"

namespace etchwork::host {
namespace {

constexpr Point kReferenceMarkReach{6, 6};
constexpr Point kPadMarkReach{4, 4};

// The second point becomes an offset: (10, 10) and (30, 15) give the extent (20, 5). TakeBox, in
// contrast, keeps its second point as given.
Shape TakeLine(Call& call) {
  const Point from = call.TakePoint();
  return {.kind = ShapeKind::kLine, .at = from, .extent = call.TakePoint() - from};
}

Shape TakeBox(ShapeKind kind, Call& call) {
  return {.kind = kind, .at = call.TakePoint(), .extent = call.TakePoint()};
}

Shape TakeArc(Call& call) {
  const auto [centre, radius, start, sweep] = call.TakeArc();
  return {.kind = ShapeKind::kArc, .at = centre, .radius = radius, .start = start, .sweep = sweep};
}

// Takes the width that follows the shape's other arguments.
Shape Widened(Shape shape, Call& call) {
  // Setting `wide` is what stops TakeDirectShape from replacing this width with the current one.
  shape.width = call.TakeNumber();
  shape.wide = true;
  return shape;
}

Shape TakeFlash(Call& call) {
  Shape flash = Widened({.at = call.TakePoint()}, call);
  flash.kind = call.TakeSwitch() ? ShapeKind::kSquareFlash : ShapeKind::kRoundFlash;
  return flash;
}

Shape TakeText(const KernelState& state, Call& call) {
  Shape text{.kind = ShapeKind::kScreenText,
             .at = call.TakePoint(),
             .text = call.text,
             .rotation = state.drawing.text_rotation};
  const int size = state.drawing.text_size;
  // Only sizes 1 to kTextSizeCount have a table entry to measure by; with any other, such as 0,
  // the text stays kScreenText without an extent.
  if (size >= 1 && size <= kTextSizeCount) {
    text.kind = ShapeKind::kText;
    text.extent = CurrentStyle(state).OfText(size).character;
  }
  return text;
}

std::optional<Shape> TakeGeometry(const KernelState& state, DisplayCode code, Call& call) {
  using enum DisplayCode;
  switch (code) {
    case kDrawLine:
      return TakeLine(call);
    case kDrawBox:
      return TakeBox(ShapeKind::kRectangle, call);
    case kDrawArc:
      return TakeArc(call);
    case kDrawCircle:
      return Shape{.kind = ShapeKind::kCircle, .at = call.TakePoint(), .radius = call.TakeNumber()};
    case kDrawText:
      return TakeText(state, call);
    case kDisplayOp5:
      return Shape{ShapeKind::kUprightCross, call.TakePoint(), kReferenceMarkReach};
    case kDisplayOp6:
      return Shape{ShapeKind::kDiagonalCross, call.TakePoint(), kPadMarkReach};
    case kDisplayOp32:
      return TakeFlash(call);
    case kDisplayOp34:
      return TakeBox(ShapeKind::kMarkerBox, call);
    case kDisplayOp36:
      return Widened(TakeLine(call), call);
    case kDisplayOp44:
      return TakeBox(ShapeKind::kFilledRectangle, call);
    case kDisplayOp45:
      return Widened(TakeArc(call), call);
    default:
      // No argument has been taken here, so ServeDisplayOp can still offer the same call to its
      // other handlers.
      return std::nullopt;
  }
}

}  // namespace

std::optional<Shape> TakeDirectShape(const KernelState& state, DisplayCode code, Call& call) {
  std::optional<Shape> shape = TakeGeometry(state, code, call);
  if (!shape) return std::nullopt;

  const DrawingState& drawing = state.drawing;
  shape->colour = drawing.colour;
  if (!shape->wide) {
    shape->line_style = drawing.line_style;
    // Outside a plot a shape without its own width gets 0; plot_line_width counts only while
    // plotting.
    shape->width = drawing.plotting ? drawing.plot_line_width : 0;
  }
  return shape;
}

}  // namespace etchwork::host
