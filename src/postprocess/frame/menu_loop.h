// How the plot programs start and wait for a command.
#pragma once

#include <string>

#include "modules/frame.h"
#include "modules/view_control.h"

namespace etchwork::postprocess {

// Shows the graphics screen, with drawing calls going to it and the database as its scene. Gives
// the zoom that was in force, which the program puts back before it chains.
int StartPlotProgram(Frame& frame);

// Waits for the pick of an item, clicks, and clears the message line. With a view it serves that
// menu and the zoom keys meanwhile; without one the view menu can only be closed again.
Event WaitForPick(Frame& frame, ViewControl& view);
Event WaitForPick(Frame& frame);

// One poll, for a drag. An event of the view menu is served, and so is not ready.
Event PollServingView(Frame& frame, ViewControl& view);

// After a text screen.
void ReturnToGraphics(Frame& frame);

// The current page around its origin.
void ResetView(ViewControl& view, int zoom);

// The zoom at which the largest sheet is seen whole.
inline constexpr int kSheetZoom = 100;

// Ten characters, from the layer list.
std::string LayerTitle(Kernel& kernel, Layer layer);

}  // namespace etchwork::postprocess
