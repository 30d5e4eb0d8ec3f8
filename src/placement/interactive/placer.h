// The state of the interactive placer, on which all its commands work.
#pragma once

#include <optional>
#include <string>

#include "placement/console.h"
#include "placement/interactive/display_symbol.h"
#include "placement/setup.h"

namespace etchwork::placement {

struct Placer {
  explicit Placer(Machine& machine)
      : files(machine.files), extended_memory(machine.extended_memory), console(machine) {}

  GridLines& CurrentLines() { return setup.grids[current_grid].lines; }
  AutoGridRecord& CurrentAutoGrid() { return setup.auto_grids[current_grid]; }

  FileSystem& files;
  ExtendedMemory& extended_memory;
  Console console;
  Kernel& kernel = console.kernel();
  DisplaySymbol display{kernel};

  PlacerSetup setup;
  std::optional<std::string> setup_path;  // None if the layout's name is no name for a file.
  int current_grid = 0;
  bool show_fixed_only = false;  // While the fix menu is open.
};

}  // namespace etchwork::placement
