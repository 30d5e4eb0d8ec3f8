/*
 * Turns the kernel state into what the painter needs, without changing that state. CaptureFrame
 * picks the text or the graphics screen by whether graphics are shown, and fills a frame with its
 * lines, menu or cells. CaptureView separately collects the shapes of the drawing, which costs
 * more. WriteScreenshot joins the two: it hands the view contents over first, then paints the
 * frame and writes the file.
 */
#include "host/services/screen_capture.h"

#include <utility>

#include "host/screen/painting/painter.h"
#include "host/services/drawing.h"
#include "host/services/kernel_state.h"

namespace etchwork::host {
namespace {

// The current field is also the one under the pointer, since moving onto a field makes it current.
TextFrame CaptureTextScreen(const TextScreen& screen, const HotFields::Field* current,
                            const FieldHelp& help) {
  TextFrame frame;
  frame.cells.reserve(TextScreen::kRows * TextScreen::kColumns);
  // Positions count from 1 and cells are added row by row, so the cell at row 2, column 1 lands at
  // index kColumns.
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      // Holds a copy of the cell, so swapping the colours to highlight the current field changes
      // the frame and not the screen.
      auto [character, colours] = screen.CellAt({row, column});
      if (current && current->Covers({row, column})) {
        std::swap(colours.foreground, colours.background);
      }
      frame.cells.push_back({character, colours});
    }
  }
  // Without a shown cursor the frame's cursor stays unset.
  if (screen.cursor_shown()) frame.cursor = {screen.CursorRow(), screen.CursorColumn()};
  if (current) frame.help_line = help.Of(*current);
  return frame;
}

// An item without a help text of its own is explained by its menu's: a layer's help is empty, or
// holds what a program keeps there.
const std::string& HelpOf(const MenuColumn& menu, int item) {
  const MenuRow& row = menu[item];
  // A label with an empty caption is a blank row: it does not fall back on the help in row 0, so
  // pointing at it explains nothing. The result refers into `menu` and is valid as long as that
  // column is.
  const bool shown = row.kind != ItemKind::kLabel || !row.caption.empty();
  return row.help.empty() && shown ? menu[0].help : row.help;
}

GraphicsFrame CaptureGraphicsScreen(const KernelState& state) {
  const Picture& picture = state.picture;
  GraphicsFrame frame{.view = picture.view(),
                      .picture_revision = picture.revision(),
                      .overlay = picture.overlay(),
                      .cursor = state.input.cursor(),
                      .menu = state.menus.Column(),
                      .hovered_item = state.input.pointer().on_item,
                      .status_line = picture.status_line(),
                      .message_line = picture.message_line()};
  if (frame.hovered_item && state.input.help_shown(state.menus.Shown())) {
    const std::string& help = HelpOf(frame.menu, *frame.hovered_item);
    // An item without help leaves the picture's own status line in place.
    if (!help.empty()) frame.status_line = help;
  }
  return frame;
}

}  // namespace

Frame CaptureFrame(const KernelState& state) {
  if (state.picture.graphics_shown()) return CaptureGraphicsScreen(state);
  return CaptureTextScreen(state.text_screen, state.hot_fields.Current(), state.field_help);
}

ViewContents CaptureView(const KernelState& state) {
  const Picture& picture = state.picture;
  ViewContents contents{.view = picture.view(), .background = picture.background()};
  // With the scene hidden the spacing keeps its default.
  if (picture.scene_shown()) {
    contents.raster_spacing =
        state.tables.grids.RasterSpacing(state.parameters.Get(kParamSide) != 0);
  }
  // Shapes are copied as they pass, after those that cannot show in this view are dropped.
  ComposePicture(state, [&contents](const Shape& shape) {
    if (MayShow(shape, contents.view)) contents.shapes.push_back(shape);
  });
  return contents;
}

bool WriteScreenshot(const KernelState& state, const std::filesystem::path& path) {
  Painter painter;
  // Must come before Paint, which draws with these contents. On a text screen there is no drawing,
  // so the walk over the database is left out.
  if (state.picture.graphics_shown()) painter.SetViewContents(CaptureView(state));
  painter.Paint(CaptureFrame(state));
  return painter.WritePng(path);
}

}  // namespace etchwork::host
