// What the hole list and the commands for a picked pad ask alike.
#pragma once

#include <optional>
#include <string>

#include "postprocess/frame/size_text.h"
#include "postprocess/gerber_input/artwork.h"

namespace etchwork::postprocess {

inline std::string HoleRange(const Units& units) {
  return units.inches ? " (range 0.0-0.255\") - " : " (range 0.0-6.47mm) - ";
}

inline std::optional<int> TypedCategory(const Answer& answer) {
  const auto number = answer.Number();
  if (!number || *number < 0 || *number > kLastHoleCategory) return std::nullopt;
  return Round(*number);
}

}  // namespace etchwork::postprocess
