// How new dimensions look, as the file "DIM.PRM" in the program directory keeps it between runs:
// one line of six numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editing/dimensions/dimension_geometry.h"
#include "modules/frame.h"

namespace etchwork::editing::dimensions {

inline constexpr int kMostDecimals = 4;  // The last choice of the decimals menu.
inline constexpr int kLargestTextSize = 7;

struct DimensionSettings {
  int text_size = 1;   // Of the measure, 1 to 7.
  int extra_size = 1;  // Of the text behind it.
  int decimals = 0;    // 0 chooses them by the value.
  bool unit_mark = false;
  double arrow_length = 0.2;  // Inches, above 0 and at most 1.
  double half_width = 0.025;  // Inches; the whole width is above 0 and at most 1.

  bool operator==(const DimensionSettings&) const = default;
};

// In whole mils, as the arrows are drawn.
ArrowSize ArrowSizeOf(const DimensionSettings& settings);

// None for a text that is not six numbers within their ranges.
std::optional<DimensionSettings> ParseDimensionSettings(std::string_view text);
std::string FormatDimensionSettings(const DimensionSettings& settings);

// A file that cannot be read gives the defaults, and is written with them.
DimensionSettings ReadDimensionSettings(Frame& frame);
void WriteDimensionSettings(Frame& frame, const DimensionSettings& settings);

}  // namespace etchwork::editing::dimensions
