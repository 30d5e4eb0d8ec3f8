// The pads of a symbol as lines of text, the same on the screen and on paper.
#pragma once

#include <string>
#include <string_view>

#include "kernel/symbols.h"

namespace etchwork::library::hub {

// A footprint's pad has a second line, of this label and its ShapeWords.
inline constexpr std::string_view kShapeLabel = "                 Shape:    ";

struct PadTable {
  bool schematic = false;
  bool coordinates_in_inches = true;
  bool sizes_in_inches = true;

  std::string_view Header() const;
  std::string Line(const PadRecord& pad) const;
};

std::string SymbolTitle(const Symbol& symbol);
std::string ShapeWords(const PadRecord& pad);

}  // namespace etchwork::library::hub
