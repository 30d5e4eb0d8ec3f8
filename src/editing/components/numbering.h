// Numbering components by their places on the board.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/geometry.h"
#include "kernel/ids.h"

namespace etchwork::editing::components {

enum class StartCorner { kUpperLeft, kLowerLeft, kUpperRight, kLowerRight };

struct NumberingOrder {
  StartCorner corner = StartCorner::kUpperLeft;
  bool by_rows = false;
  int step_exponent = 9;

  // The width of a column or row, in mils.
  int Step() const { return 1 << step_exponent; }
};

struct PlacedPart {
  ComponentId id;
  Point at;
  bool mirrored = false;
};

// Column by column or row by row from the corner, the mirrored ones last. Equals keep their order.
void SortForNumbering(std::vector<PlacedPart>& parts, const NumberingOrder& order);

std::string NumberedName(std::string_view prefix, int number);

// So many names from `start` on, passing over those that are taken. Nothing when one of them would
// be too long for a component.
std::optional<std::vector<std::string>> NumberedNames(std::string_view prefix, int start,
                                                      std::size_t count,
                                                      const std::set<std::string>& taken);

}  // namespace etchwork::editing::components
