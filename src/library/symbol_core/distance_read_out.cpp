/*
 * Shows the cursor's offset and distance from the reference point, in the unit passed in with each
 * poll. The last offset shown is remembered, so the message line is written again only when the
 * offset changes.
 */
#include "library/symbol_core/distance_read_out.h"

#include "library/symbol_core/element_geometry.h"
#include "platform/text.h"

namespace etchwork::library {

std::string TypedUnit::Format(double units) const {
  constexpr int kMillimetreDecimals = 2;
  return FormatNumber(Shown(units), inches ? inch_decimals : kMillimetreDecimals, whole_digits);
}

void DistanceReadOut::Switch(bool on) {
  on_ = on;
  // Forgetting the last offset makes the next poll write the text even if the cursor has not
  // moved.
  shown_.reset();
}

void DistanceReadOut::ShowDistance(const Event& event, const TypedUnit& unit) {
  Kernel& kernel = frame_.kernel;
  if (kernel.function_key() == kF1) {
    // Takes the key out of the kernel, so that one press switches just once.
    kernel.TakeFunctionKey();
    frame_.speaker.Tone(kWarningTone);
    frame_.dialogue.ClearMessage();
    Switch(!on_);
  }
  if (!on_) return;

  const Point offset = event.at - reference;
  // An empty `shown_` differs from every offset, so the first poll after switching on always
  // writes.
  if (offset != shown_) frame_.dialogue.ShowMessage(TextOf(offset, unit));
  shown_ = offset;
  if (!event.ready && kernel.function_key() == kNoFunctionKey) kernel.DrawReferenceMark(reference);
}

std::string DistanceReadOut::TextOf(Point offset, const TypedUnit& unit) const {
  constexpr int kLengthWidth = 7;
  constexpr int kAngleWidth = 4;
  const auto length = [&](double units) { return RightAligned(unit.Format(units), kLengthWidth); };

  // The distance is measured before the unit is applied: an offset of (300, 400) gives a D of 500
  // units, which `length` then converts.
  std::string text = "dX=" + length(offset.x) + " dY=" + length(offset.y) +
                     " D=" + length(Distance(offset, Point{}));
  if (!shows_angle) return text;
  return text + " " + kAngleSign +
         RightAligned(std::to_string(Round(DirectionOf(offset))), kAngleWidth);
}

}  // namespace etchwork::library
