// Finds the copper item under the cursor that a measurement is taken from: a via, a pad, a trace
// segment, or a conductor of a copper area or of a component.
#pragma once

#include <optional>

#include "check/measure/clearance.h"
#include "kernel/kernel.h"

namespace etchwork::check {

// Within `tolerance` of the cursor in x and in y.
std::optional<MeasurementItem> PickMeasureItem(Kernel& kernel, Point cursor, int tolerance);

// On the status line: "PAD SELECTED" and the like.
void ShowPickedKind(Kernel& kernel, const MeasurementItem& item);

}  // namespace etchwork::check
