// The shapes of one pad.
#pragma once

#include "host/screen/shape.h"
#include "kernel/pads.h"

namespace etchwork::host {

// With true widths, a flash for each shown layer, from the solder side up, less those that a later
// one would cover. A pad without a flash is a mark: "+" for pad 1 and "x" for the others.
void PadShapes(const PadRecord& pad, const DrawingStyle& style, const ShapeSink& sink);

}  // namespace etchwork::host
