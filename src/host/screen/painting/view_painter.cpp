/*
 * Sorts the shapes of a view into a stack of lists and paints them from the bottom up: background,
 * raster, then copper and pads layer by layer, then holes, and last what lies on top. The stack
 * holds pointers into the shapes it was given, so those must stay in place until painting ends.
 * Shape painting is gathered, so every helper that paints shapes flushes before it returns, and
 * the next step lands above it. The bitmap for a printer comes from the same painting at scale 1,
 * compared with the background.
 */
#include "host/screen/painting/view_painter.h"

#include <array>
#include <ranges>

#include "host/screen/painting/shape_painter.h"

namespace etchwork::host {
namespace {

constexpr double kCopperOpacity = 0.72;
constexpr int kLeastRasterPitch = 8;  // Pixels.

using ShapeList = std::vector<const Shape*>;

// Each list keeps the order in which its shapes were drawn.
struct Stack {
  std::array<ShapeList, kLayerCount> copper;
  std::array<ShapeList, kLayerCount> pads;
  ShapeList drilled;
  ShapeList on_top;  // Thin lines, highlights, and whatever programs draw for themselves.
};

Stack StackUp(const std::vector<Shape>& shapes) {
  Stack stack;
  for (const Shape& shape : shapes) {
    const bool flash =
        shape.kind == ShapeKind::kRoundFlash || shape.kind == ShapeKind::kSquareFlash;
    const bool broad = shape.wide || shape.kind == ShapeKind::kFilledRectangle;
    // A drilled flash enters two lists, since its hole is painted only after the pads of all
    // layers.
    if (shape.hole > 0) stack.drilled.push_back(&shape);
    if (flash && (shape.layer || shape.hole > 0)) {
      // A drilled flash without a layer counts as one of the topmost layer; on top, it would be
      // painted after its own hole and cover it.
      stack.pads[LayerNumber(shape.layer.value_or(kLayersAsSeen.front()))].push_back(&shape);
    } else if (broad && shape.layer && shape.colour != kWhite) {
      // White copper, such as a marked track, goes on top instead, where it is opaque and no other
      // layer tints it.
      stack.copper[LayerNumber(*shape.layer)].push_back(&shape);
    } else {
      stack.on_top.push_back(&shape);
    }
  }
  return stack;
}

void PaintRaster(ShapePainter& painter, const View& view, int spacing) {
  // At zoom 10 a spacing of 50 is below 80 and gives no raster, while 100 does. With a positive
  // zoom this also stops a spacing of 0, with which the loops would not advance.
  if (spacing < kLeastRasterPitch * view.zoom) return;
  const Box shown = view.Shown();
  const Point first = Snapped(shown.least, spacing);
  for (int y = first.y; y <= shown.greatest.y; y += spacing) {
    for (int x = first.x; x <= shown.greatest.x; x += spacing) {
      painter.Paint({.at = {x, y}, .colour = kDarkGrey});
    }
  }
  painter.Flush();
}

void PaintAll(ShapePainter& painter, const ShapeList& shapes) {
  for (const Shape* shape : shapes) painter.Paint(*shape);
  painter.Flush();
}

// By way of a mask, so that the layer is no denser where its own shapes overlap.
void PaintCopper(Canvas& canvas, ShapePainter& painter, const ShapeList& layer) {
  if (layer.empty()) return;
  // The group records only coverage, so the whole layer takes the colour of its first shape. The
  // flush in PaintAll has to come before the pop, or gathered shapes would miss the mask.
  cairo_push_group_with_content(canvas.cairo(), CAIRO_CONTENT_ALPHA);
  PaintAll(painter, layer);
  cairo_pattern_t* mask = cairo_pop_group(canvas.cairo());
  canvas.SetColour(RgbOf(layer.front()->colour), kCopperOpacity);
  cairo_mask(canvas.cairo(), mask);
  cairo_pattern_destroy(mask);
}

void PaintHoles(ShapePainter& painter, const ShapeList& pads, int background) {
  for (const Shape* pad : pads) {
    painter.Paint(
        {.kind = ShapeKind::kRoundFlash, .at = pad->at, .width = pad->hole, .colour = background});
  }
  painter.Flush();
}

}  // namespace

void PaintView(Canvas& canvas, const ViewContents& contents, double scale) {
  canvas.Fill({{}, canvas.size()}, RgbOf(contents.background));
  ShapePainter painter(canvas, contents.view, scale);
  PaintRaster(painter, contents.view, contents.raster_spacing);

  const Stack stack = StackUp(contents.shapes);
  // The list runs from the top down, so it is reversed to paint the lowest layer first.
  for (const Layer layer : kLayersAsSeen | std::views::reverse) {
    PaintCopper(canvas, painter, stack.copper[LayerNumber(layer)]);
    PaintAll(painter, stack.pads[LayerNumber(layer)]);
  }
  PaintHoles(painter, stack.drilled, contents.background);
  PaintAll(painter, stack.on_top);
}

std::vector<bool> InkedPixels(const ViewContents& contents) {
  constexpr Rgb kColourBits = 0xFFFFFF;

  Canvas canvas(kViewSize);
  // Without smoothing, an edge pixel is either covered or not; a blended one would differ from the
  // background and count as ink.
  cairo_set_antialias(canvas.cairo(), CAIRO_ANTIALIAS_NONE);
  PaintView(canvas, contents, 1);

  std::vector<bool> inked;
  for (const Rgb dot : canvas.Dots()) {
    inked.push_back((dot & kColourBits) != RgbOf(contents.background));
  }
  return inked;
}

}  // namespace etchwork::host
