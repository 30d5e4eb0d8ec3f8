// Paints what surrounds the view: the menu column, the status line and the message line.
#pragma once

#include "host/screen/frame.h"
#include "host/screen/painting/canvas.h"
#include "host/screen/painting/screen_layout.h"

namespace etchwork::host {

// Of the status line, which the help line under the text screen shares.
inline constexpr Rgb kStatusBar = 0x2A303C;
inline constexpr Rgb kStatusText = 0xF0F2F6;

// Covers the whole canvas; the view goes on top.
void PaintPanels(Canvas& canvas, const ScreenLayout& layout, const GraphicsFrame& frame);

}  // namespace etchwork::host
