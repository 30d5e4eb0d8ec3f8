/*
 * Puts placed parts into numbering order and makes the names to give them. Sorting works in place,
 * and the names come back as a list in rising order. Neither touches the kernel, so a caller can
 * learn that the names do not suffice before it changes anything.
 */
#include "editing/components/numbering.h"

#include <algorithm>
#include <tuple>

#include "platform/text.h"

namespace etchwork::editing::components {

void SortForNumbering(std::vector<PlacedPart>& parts, const NumberingOrder& order) {
  using enum StartCorner;
  const int x_sense = order.corner == kUpperLeft || order.corner == kLowerLeft ? 1 : -1;
  const int y_sense = order.corner == kLowerLeft || order.corner == kLowerRight ? 1 : -1;

  // Compares side, then band, then place within the band. With a step of 512, x = 500 is in column
  // 0 and x = 600 in column 1. Dividing downwards puts x = -100 in column -1 and not in 0. A sense
  // of -1 reverses an axis, so upper corners start at the greatest y.
  std::ranges::stable_sort(parts, {}, [&](const PlacedPart& part) {
    const auto [x, y] = part.at;
    return order.by_rows
               ? std::tuple(part.mirrored, y_sense * FloorDivide(y, order.Step()), x_sense * x)
               : std::tuple(part.mirrored, x_sense * FloorDivide(x, order.Step()), y_sense * y);
  });
}

std::string NumberedName(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

// With start 5, count 2 and R5 taken, prefix R gives R6 and R7. A count of 0 gives an empty list,
// which is not a failure.
std::optional<std::vector<std::string>> NumberedNames(std::string_view prefix, int start,
                                                      std::size_t count,
                                                      const std::set<std::string>& taken) {
  std::vector<std::string> names;
  for (int number = start; names.size() < count; ++number) {
    const std::string name = NumberedName(prefix, number);
    if (std::ssize(name) > kNameLength) return std::nullopt;
    if (!taken.contains(name)) names.push_back(name);
  }
  return names;
}

}  // namespace etchwork::editing::components
