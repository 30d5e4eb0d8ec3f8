// Where the drawing calls of all services meet the picture and the plot driver.
#pragma once

#include <vector>

#include "host/screen/shape.h"
#include "host/services/call.h"

namespace etchwork::host {

struct KernelState;

// The look of database objects as parameters, layers and text sizes stand now.
DrawingStyle CurrentStyle(const KernelState& state);

// Serves an object call: with the pen in force, or on the plotter. The source may be kept for long,
// so it must hold ids and look the object up each time.
void DrawObject(KernelState& state, const Call& call, ShapeSource source);

// The same for a direct call.
void DrawDirect(KernelState& state, const Call& call, const Shape& shape);

// All that lies under the overlay, bottom first, whether the view shows it or not.
void ComposePicture(const KernelState& state, const ShapeSink& sink);
std::vector<Shape> PictureShapes(const KernelState& state);

// Undoes what the last program left: drawing goes to the screen, and the overlay is empty.
void ResetDrawing(KernelState& state);

}  // namespace etchwork::host
