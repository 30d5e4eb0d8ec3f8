// The suite's set-up file, as far as the library programs need it.
#pragma once

#include <optional>
#include <string>

#include "modules/frame.h"

namespace etchwork::library {

struct SetupDirectories {
  std::string schematic_symbols;
  std::string layout_symbols;
  std::string devices;
  bool is_whole = false;  // Whether the file also has all the items that follow these.
};

// From "SETUP.PRM" in the program directory. Nothing when the file does not get as far as them.
std::optional<SetupDirectories> ReadSetupDirectories(Frame& frame);

}  // namespace etchwork::library
