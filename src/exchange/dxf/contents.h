// What goes into a drawing, and the names of the blocks that hold it.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::exchange::dxf {

struct Contents {
  bool outline = true;
  bool graphics = true;  // Elements on the print layers.
  bool pads = true;
  bool vias = true;
  bool conductors = true;  // Elements on the other layers, and traces.
  bool names = true;
  bool texts = true;
  bool true_widths = false;  // Filled shapes in place of centre lines and crosses.
};

inline constexpr std::string_view kViaBlock = "VIA";

std::string BlockName(SymbolId symbol);
std::string DiskBlockName(int diameter);

// A component whose symbol is missing or has no name is left out.
bool HasBlock(Kernel& kernel, const Component& component);

// The design notes and the dimensions go in while they are not hidden.
bool IsShown(Kernel& kernel, SymbolId symbol);

std::vector<SymbolId> GroundPlanes(Kernel& kernel);

}  // namespace etchwork::exchange::dxf
