/*
 * Converts lengths between the inches that the programs keep and the user's unit, just as they are
 * typed or shown. The asking and showing functions read the unit setting anew at each call, so a
 * change of unit takes effect at once and leaves stored lengths alone.
 */
#include "postprocess/frame/inches.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::postprocess {
namespace {

constexpr double kInchesPerMillimetre = 0.03937008;
// The length of the name in front of the value, which has to match the labels: "Xo:" has three
// characters, "s:" has two.
constexpr int kValueNameLength = 3;
constexpr int kScaleNameLength = 2;

std::optional<double> AskNumber(Frame& frame, const std::string& prompt) {
  const Answer answer = frame.dialogue.PromptLine(prompt);
  // An empty answer is kept apart from a typed zero, so that a caller can tell "no change" from 0.
  if (answer.empty()) return std::nullopt;
  return TextValue(answer.text);
}

}  // namespace

double TypedInches(const Units& units, double length) {
  // The factor is rounded: 25.4 mm becomes about 1.00000003 inches. Compare converted lengths with
  // a tolerance, not for equality.
  return units.inches ? length : length * kInchesPerMillimetre;
}

double ShownLength(const Units& units, double inches) {
  return units.inches ? inches : inches * kMillimetresPerInch;
}

std::string_view UnitWord(const Units& units) { return units.inches ? "inch" : " mm "; }

std::optional<double> AskInches(Frame& frame, MenuItem item, std::string_view unit) {
  const auto length =
      AskNumber(frame, frame.kernel.GetCaption(item) + "<" + std::string(unit) + ">- ");
  if (!length) return std::nullopt;
  // `unit` only fills the prompt. The conversion goes by the user's setting, whatever the prompt
  // says.
  return TypedInches(UnitsSetup(frame.kernel), *length);
}

std::optional<double> AskInches(Frame& frame, MenuItem item) {
  return AskInches(frame, item, UnitWord(UnitsSetup(frame.kernel)));
}

std::optional<double> AskValue(Frame& frame, MenuItem item) {
  return AskNumber(frame, frame.kernel.GetCaption(item) + " - ");
}

void ShowInches(Kernel& kernel, MenuItem field, double inches) {
  PrefixItemText(kernel, field.Below(), kValueNameLength,
                 FormatNumber(ShownLength(UnitsSetup(kernel), inches), 3));
}

void ShowCount(Kernel& kernel, MenuItem field, int count) {
  PrefixItemText(kernel, field.Below(), kValueNameLength, NumberText(count));
}

void ShowScale(Kernel& kernel, MenuItem field, double scale) {
  PrefixItemText(kernel, field.Below(), kScaleNameLength, FormatNumber(scale, 2));
}

std::string InchAndMillimetreText(int mils, int inch_width) {
  const double inches = static_cast<double>(mils) / kMilsPerInch;
  return RightAligned(FormatNumber(inches, 3), inch_width) + kInchMark + "/" +
         RightAligned(FormatNumber(inches * kMillimetresPerInch, 3), 5) + "mm";
}

}  // namespace etchwork::postprocess
