/*
 * Converts between mils, in which lengths are stored, and the inches that the user reads and
 * types. AskMils builds on the checks of AskNumber, while AskStep tests the range of the result
 * instead.
 */
#include "placement/interactive/inches.h"

#include <cstdlib>

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::placement {
namespace {

int MilsOf(double inches) {
  constexpr double kSlack = 1e-6;  // In binary, 1.001 times 1000 falls just short of 1001.
  return Truncate(inches * kMilsPerInch + Sign(inches) * kSlack);
}

}  // namespace

std::string InchText(int mils, int width) {
  const std::string whole = std::to_string(std::abs(mils) / kMilsPerInch);
  // Adding 1000 keeps the leading zeros: 5 mils give 1005, which without its first digit is 005.
  const std::string decimals = std::to_string(kMilsPerInch + std::abs(mils) % kMilsPerInch);
  // The sign is added separately, because the whole part of -250 mils is 0 and cannot carry it.
  return RightAligned((mils < 0 ? "-" : "") + whole + "." + decimals.substr(1), width);
}

std::optional<double> AskNumber(Console& console, std::string_view prompt) {
  const std::string answer = console.PromptLine(prompt);
  if (answer.empty()) return {};

  const std::size_t digit = answer.find_first_of("0123456789");
  // Only blanks, signs and points may stand before the first digit, so -.5 passes and x5 does not.
  if (digit == std::string::npos || digit != answer.find_first_not_of(" +-.")) {
    console.ErrorBeep();
    return {};
  }
  return TextValue(answer);
}

std::optional<int> AskMils(Console& console, std::string_view prompt) {
  const std::optional<double> inches = AskNumber(console, prompt);
  if (!inches) return {};
  return MilsOf(*inches);
}

std::optional<int> AskStep(Console& console, std::string_view prompt, int largest) {
  const int mils = MilsOf(TextValue(console.PromptLine(prompt)));
  // A step out of range is refused, not moved to the nearest limit as a pitch is.
  if (mils >= 1 && mils <= largest) return mils;

  console.ErrorBeep();
  return {};
}

}  // namespace etchwork::placement
