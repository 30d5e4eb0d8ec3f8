// The components as an assembly machine wants to know them. Places are board coordinates.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace etchwork::exchange {

struct PartGeometry {
  Point position;
  Point user_reference;
  Point pad_size;  // Of the box around the pads' centres.
  Point outline_size;
  Point global_size;  // The greater of the two, in x and in y.
  Point pad_centre;
  Point outline_centre;
  Point global_centre;
};

struct ListedPart {
  std::string name;
  std::string device;  // Or "*" and the symbol's name; with the padding of either.
  std::string value;
  Placement placement;
  PartGeometry geometry;
};

// Those that have a device or a symbol.
std::vector<ListedPart> ListParts(Kernel& kernel);

// And then by name, with "R2" before "R10".
void SortComponentsByDevice(std::vector<ListedPart>& parts);

}  // namespace etchwork::exchange
