// The two forms in which names are kept, and the numbering of new ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/text.h"

namespace etchwork::host {

// Of symbols and devices.
inline std::string PaddedName(std::string_view text) { return FixedWidth(text, kNameLength); }

// Of components and gates.
inline std::string BareName(std::string_view text) {
  return TrimmedRight(text.substr(0, kNameLength));
}

// The lowest number from `start` on that, behind the prefix, makes a name which is not taken.
template <typename IsTaken>
std::optional<int> FreeNameNumber(std::string_view prefix, int start, const IsTaken& is_taken) {
  const std::string stem = TrimmedRight(prefix);
  for (int number = std::max(start, 1); number <= kGreatestWord; ++number) {
    const std::string name = stem + std::to_string(number);
    if (std::ssize(name) > kNameLength) break;
    if (!is_taken(name)) return number;
  }
  return std::nullopt;
}

}  // namespace etchwork::host
