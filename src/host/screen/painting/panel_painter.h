// Paints what surrounds the view: the menu column, the status line and the message line.
#pragma once

#include "host/screen/frame.h"
#include "host/screen/painting/canvas.h"
#include "host/screen/painting/screen_layout.h"

namespace etchwork::host {

// Covers the whole canvas; the view goes on top.
void PaintPanels(Canvas& canvas, const ScreenLayout& layout, const GraphicsFrame& frame);

}  // namespace etchwork::host
