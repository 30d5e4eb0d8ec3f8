// The lettering of boards and drawings: Dr. A. V. Hershey's simplex roman, in the form that James
// Hurt gave it, fitted to a fixed advance. The screen and every plotter get the same strokes.
#pragma once

#include <vector>

#include "host/screen/shape.h"

namespace etchwork::host {

using Polyline = std::vector<Point>;

// The strokes of a text shape. None leaves the text's box, which is all that the checks know of it.
std::vector<Polyline> TextStrokes(const Shape& text);

}  // namespace etchwork::host
