/*
 * Paints a text or graphics frame on the window's canvas, choosing by the type that the frame
 * holds. The drawing in the view has a canvas of its own, which SetViewContents repaints when the
 * contents differ. Each graphics frame copies that canvas over freshly painted panels and adds the
 * overlay and cursor on top. SetViewContents therefore has to come before Paint for new contents
 * to appear.
 */
#include "host/screen/painting/painter.h"

#include <string>
#include <utility>

#include "host/screen/painting/lettering.h"
#include "host/screen/painting/panel_painter.h"
#include "host/screen/painting/shape_painter.h"
#include "host/screen/painting/view_painter.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr Point kCursorReach{12, 12};  // Pixels.

// Indices run row by row from 0, while positions count from 1: index kColumns is row 2, column 1.
TextPosition PositionOfCell(int index) {
  return {index / TextScreen::kColumns + 1, index % TextScreen::kColumns + 1};
}

}  // namespace

// The members are built in the order of their declaration: the layout gives the view's area, and
// that area gives the size of the view's canvas.
Painter::Painter(Point window_size)
    : layout_(window_size),
      view_area_(layout_.AreaOf({}, kViewSize)),
      canvas_(window_size),
      view_canvas_(view_area_.size) {
  cairo_set_antialias(view_canvas_.cairo(), CAIRO_ANTIALIAS_FAST);
}

bool Painter::SetViewContents(ViewContents contents) {
  // Before the first call there are no contents to equal, so the first view is painted in any
  // case.
  if (view_contents_ == contents) return false;
  PaintView(view_canvas_, contents, layout_.scale());
  // The contents are moved away here, so the painting has to come before.
  view_contents_ = std::move(contents);
  return true;
}

void Painter::Paint(const Frame& frame) {
  // The clip, the shift and the font that a frame sets end with it, and the next frame starts from
  // the same state.
  const SavedCanvasState saved(canvas_);
  std::visit([this](const auto& screen) { PaintScreen(screen); }, frame);
}

bool Painter::WritePng(const std::filesystem::path& path) const {
  return cairo_surface_write_to_png(canvas_.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The backgrounds come first, since a character may reach a little into its neighbour's cell.
void Painter::PaintScreen(const TextFrame& frame) {
  const int count = std::ssize(frame.cells);
  for (int index = 0; index < count; ++index) {
    canvas_.Fill(layout_.AreaOf(PositionOfCell(index)),
                 RgbOf(frame.cells[index].colours.background));
  }
  const Area help_start = layout_.AreaOf({kHelpLineRow, 1});
  // The bar runs from the help line's top to the bottom and right edges of the window, however the
  // cells round.
  canvas_.Fill({help_start.corner, {canvas_.size().x, canvas_.size().y - help_start.corner.y}},
               kStatusBar);

  // The font gets the exact average cell, in fractions of a dot, while the areas it is painted in
  // are whole dots.
  ChooseFont(canvas_, 1.0 * canvas_.size().x / TextScreen::kColumns,
             1.0 * canvas_.size().y / kHelpLineRow);
  for (int index = 0; index < count; ++index) {
    const TextFrame::Cell& cell = frame.cells[index];
    const TextPosition position = PositionOfCell(index);
    const Area area = layout_.AreaOf(position);
    const Rgb colour = RgbOf(cell.colours.foreground);
    PaintCharacter(canvas_, area, ToUnicode(cell.character), colour);
    if (frame.cursor == position) PaintCharacter(canvas_, area, U'▁', colour);
  }

  // After a blank, as on the status line.
  const std::string help = FirstCharacters(frame.help_line, TextScreen::kColumns - 1);
  for (int index = 0; index < std::ssize(help); ++index) {
    PaintCharacter(canvas_, layout_.AreaOf({kHelpLineRow, index + 2}), ToUnicode(help[index]),
                   kStatusText);
  }
}

void Painter::PaintScreen(const GraphicsFrame& frame) {
  // This covers the canvas, so it must precede the view.
  PaintPanels(canvas_, layout_, frame);

  cairo_t* cairo = canvas_.cairo();
  canvas_.Clip(view_area_);
  // With the origin at the view's corner, the copied view lies at 0, 0 and the shapes can use the
  // view's own coordinates. The clip keeps them off the panels.
  cairo_translate(cairo, view_area_.corner.x, view_area_.corner.y);
  cairo_set_source_surface(cairo, view_canvas_.surface(), 0, 0);
  cairo_paint(cairo);

  cairo_set_antialias(cairo, CAIRO_ANTIALIAS_FAST);
  ShapePainter painter(canvas_, frame.view, layout_.scale());
  for (const Shape& shape : frame.overlay) {
    if (MayShow(shape, frame.view)) painter.Paint(shape);
  }
  painter.Paint({.kind = ShapeKind::kUprightCross,
                 .at = frame.cursor,
                 .extent = kCursorReach,
                 .colour = kWhite});
  // The painter gathers shapes before it paints them. Without this the last ones, the cursor among
  // them, would be missing.
  painter.Flush();
}

}  // namespace etchwork::host
