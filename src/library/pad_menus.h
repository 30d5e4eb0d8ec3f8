// The menus that show a pad's sizes and its shapes, each value under its heading. The library and
// the symbol editor have a pair each.
#pragma once

#include <string_view>

#include "modules/frame.h"
#include "modules/units.h"

namespace etchwork::library {

struct PadSizeMenu {
  static constexpr int kMillimetresItem = 18;
  static constexpr int kInchesItem = 17;

  int menu = 0;
  int hole_item = 0;  // The hole's category is the next heading below.
  std::string_view indent;

  // The unit is the one selected in the menu.
  void SelectUnit(Kernel& kernel, bool inches) const;
  void Show(Kernel& kernel, const PadRecord& pad) const;

  // Asks for the value under that heading. Any other item changes nothing.
  void Ask(Frame& frame, int item, PadSizes& sizes) const;
};

// The value of each item is the bit of the shape that it shows.
void ShowPadShapes(Kernel& kernel, int menu, int shape);

}  // namespace etchwork::library
