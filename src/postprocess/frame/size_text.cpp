/*
 * Converts between mils and the text of a size: two functions format a number for a column, and
 * TypedSize reads an answer back into whole steps.
 */
#include "postprocess/frame/size_text.h"

#include "platform/text.h"
#include "postprocess/frame/inches.h"

namespace etchwork::postprocess {
namespace {

constexpr int kWholeDigits = 8;

// The prompts round their limits, as .025 mm for one mil, and what they offer must be accepted.
constexpr double kShareOfLeast = 0.98;
constexpr double kSlackOfGreatest = 0.001;

}  // namespace

std::string InchDigits(double mils, int width) {
  return RightAligned(FormatNumber(mils / kMilsPerInch, 3, kWholeDigits), width);
}

std::string MillimetreDigits(double mils, int decimals, int width) {
  const double millimetres = mils * kMillimetresPerInch / kMilsPerInch;
  return RightAligned(FormatNumber(millimetres, decimals, kWholeDigits), width);
}

// The range is tested before rounding, with a little slack at both ends. Typed as .025 mm, one mil
// comes to 0.984 steps of 1 mil; that is above 0.98 and rounds to 1. With a least size of 0 the
// share changes nothing, and negative lengths are refused.
std::optional<int> TypedSize(const Units& units, const Answer& answer, SizeRange range) {
  const auto length = Answer{Trimmed(answer.text)}.Number();
  if (!length) return std::nullopt;
  const double steps = TypedInches(units, *length) * kMilsPerInch / range.step;
  if (steps < range.least * kShareOfLeast || steps > range.greatest + kSlackOfGreatest) {
    return std::nullopt;
  }
  return Round(steps);
}

}  // namespace etchwork::postprocess
