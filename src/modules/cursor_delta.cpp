/*
 * Turns the cursor position of each poll into a read-out of its distance from a reference point,
 * and keeps that point marked in the view while the read-out is on.
 */
#include "modules/cursor_delta.h"

#include <string>

#include "modules/units.h"

namespace etchwork {
namespace {

// 250 units at 1000 to the inch give 0.25 inch and 6.35 mm.
std::string LengthText(int length, int units_per_inch, DeltaUnits units) {
  const double inches = static_cast<double>(length) / units_per_inch;
  std::string text = FormatNumber(inches, 3) + kInchMark;
  if (units == DeltaUnits::kInches) return text;
  return text + "/" + FormatNumber(inches * kMillimetresPerInch, 3) + "mm";
}

}  // namespace

void CursorDelta::ShowCursorDelta(Point cursor) {
  Kernel& kernel = frame_.kernel;
  if (const FunctionKey key = kernel.function_key(); key == kF1 || key == kF2) {
    kernel.TakeFunctionKey();
    kernel.WaitButtonUp();
    frame_.dialogue.ClearMessage();
    if (key == kF1) reference_ = cursor;
    on_ = key == kF1 || !on_;
    // Forgetting the last distance forces a new message, since the old one was just cleared. After
    // F1 the distance is zero and must still appear.
    shown_.reset();
  }
  if (!on_) return;

  if (const Point delta = cursor - reference_; delta != shown_) ShowDistance(delta);
  // Drawn on every call while the read-out is on, even when the distance is unchanged.
  kernel.BeginDraw();
  kernel.DrawReferenceMark(reference_);
}

void CursorDelta::ShowDistance(Point delta) {
  const int per_inch = UnitsSetup(frame_.kernel).per_inch;
  const std::string gap = units_ == DeltaUnits::kInches ? "   " : " ";
  frame_.dialogue.ShowMessage("dX=" + LengthText(delta.x, per_inch, units_) + gap +
                              "dY=" + LengthText(delta.y, per_inch, units_));
  shown_ = delta;
}

}  // namespace etchwork
