// Works out the lines on which components of one size fill the board evenly, in one direction.
#pragma once

#include <variant>

#include "placement/setup.h"

namespace etchwork::placement {

// Lengths along that direction. The board is taken to be centred on the origin.
struct GridRoom {
  int board = 0;
  int component = 0;  // Positive.
  int clearance = 0;  // The least gap, unless the settings give one of their own.
};

enum class GridRefusal { kComponentTooBig, kTooMany };

std::variant<LineList, GridRefusal> AutoGridLines(const AutoGridAxis& settings, GridRoom room);

}  // namespace etchwork::placement
