// What the user sees at one moment, as plain data. It comes in two pieces, because what lies in the
// view is costly to gather and to paint, and changes far less often than the rest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/screen/menus.h"
#include "host/screen/shape.h"
#include "host/screen/view.h"
#include "platform/text_screen.h"

namespace etchwork::host {

struct TextFrame {
  struct Cell {
    char character = ' ';
    Colours colours;

    bool operator==(const Cell&) const = default;
  };

  std::vector<Cell> cells;  // Row by row, with the current hot field inverted.
  std::optional<TextPosition> cursor;
  std::string help_line;  // The host's, under the rows: what the current field takes.

  bool operator==(const TextFrame&) const = default;
};

struct GraphicsFrame {
  View view;
  std::uint64_t picture_revision = 0;
  std::vector<Shape> overlay;
  Point cursor;
  MenuColumn menu;
  std::optional<int> hovered_item;
  std::string status_line;
  std::string message_line;

  bool operator==(const GraphicsFrame&) const = default;
};

using Frame = std::variant<TextFrame, GraphicsFrame>;

// What lies under the overlay.
struct ViewContents {
  View view;
  int background = 0;
  int raster_spacing = 0;     // 0 for no raster.
  std::vector<Shape> shapes;  // Bottom first.

  bool operator==(const ViewContents&) const = default;
};

// Whether some of the shape may lie in the view. It errs on the side of yes.
bool MayShow(const Shape& shape, const View& view);

}  // namespace etchwork::host
