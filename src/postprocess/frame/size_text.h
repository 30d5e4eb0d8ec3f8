// Sizes in mils as the text screens show them and as the user types them.
#pragma once

#include <optional>
#include <string>

#include "kernel/display.h"
#include "modules/answer.h"
#include "modules/units.h"

namespace etchwork::postprocess {

// The bare number, right-aligned in at least `width` characters. Inches have three decimals.
std::string InchDigits(double mils, int width = 0);
std::string MillimetreDigits(double mils, int decimals, int width = 0);

// In steps of `step` mils.
struct SizeRange {
  int least = 0;
  int greatest = kLargestAperture;
  int step = 1;
};

inline constexpr SizeRange kApertureSizes{.least = 1};
inline constexpr SizeRange kPadSizes{.least = 0};

// The length in whole steps; nothing when it is not a number or lies outside the range.
std::optional<int> TypedSize(const Units& units, const Answer& answer, SizeRange range);

}  // namespace etchwork::postprocess
