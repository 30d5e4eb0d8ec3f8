// Lengths between the placer, which counts in mils, and its user, who types and reads inches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "placement/console.h"

namespace etchwork::placement {

inline constexpr char kInchMark = '"';

// With three decimals, in at least `width` characters: " 0.100".
std::string InchText(int mils, int width = 6);

// Nothing for an empty answer, and with the signal for one that is no number.
std::optional<double> AskNumber(Console& console, std::string_view prompt);

// The same in whole mils; a fraction of a mil is dropped.
std::optional<int> AskMils(Console& console, std::string_view prompt);

// A step of 1 to `largest` mils. Any other answer is refused with the signal.
std::optional<int> AskStep(Console& console, std::string_view prompt, int largest);

}  // namespace etchwork::placement
