// How a block is relocated: turned, mirrored and scaled about the centre of its box, in that order,
// and then moved. Results may lie outside the usable area.
#pragma once

#include "kernel/symbol_element.h"

namespace etchwork::library::gosten {

struct BlockTransform {
  Point centre;
  Point offset;
  int quarter_turns = 0;
  bool mirrors_x = false;  // Left and right change places.
  bool mirrors_y = false;
  double scale = 1;

  Point OfVector(Point vector) const;
  Point Of(Point point) const { return centre + offset + OfVector(point - centre); }

  // A text is turned, but neither mirrored nor scaled.
  SymbolElement Of(SymbolElement element) const;
};

}  // namespace etchwork::library::gosten
