// Makes a grid or the zones visible: they are the elements of a reserved symbol, which a temporary
// component carries at the origin.
#pragma once

#include <span>

#include "kernel/kernel.h"
#include "placement/grid.h"

namespace etchwork::placement {

class DisplaySymbol {
 public:
  explicit DisplaySymbol(Kernel& kernel) : kernel_(kernel) {}

  // Each replaces what was shown. The second fails when the database has no room for all zones.
  void RedrawGridSymbol(const GridLines& lines);
  bool RedrawZoneSymbol(std::span<const Box> zones);

  // Takes symbol and component off the board.
  void Remove();

  // The board's own components: all but the temporary one.
  std::vector<Component> BoardComponents();

 private:
  void StartEmpty();

  Kernel& kernel_;
};

// The ends of a grid line, which crosses the whole board area.
Box LineExtent(Axis axis, int value);

}  // namespace etchwork::placement
