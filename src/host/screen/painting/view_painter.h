// Paints what lies under the overlay so that it looks like a board: copper lets the layers below it
// show through, pads lie on the copper, and holes go through both.
#pragma once

#include <vector>

#include "host/screen/frame.h"
#include "host/screen/painting/canvas.h"

namespace etchwork::host {

// Covers the canvas. `scale` is in dots a pixel.
void PaintView(Canvas& canvas, const ViewContents& contents, double scale);

// For a printer: which pixels are not background, row by row from the top.
std::vector<bool> InkedPixels(const ViewContents& contents);

}  // namespace etchwork::host
