// The commands that add a dimension: the geometry follows the cursor until a click puts it down,
// and then its text does.
#pragma once

#include "editing/dimensions/dimensioner.h"

namespace etchwork::editing::dimensions {

// From the first control point to the second.
void AddLinearDimension(Dimensioner& dims);

// At the third control point, counter-clockwise from the first to the second.
void PlaceAngularDimension(Dimensioner& dims);

// Of a line, rectangle, arc or circle of the component whose pad is at the cursor.
void DimensionOfElement(Dimensioner& dims, Point cursor);

}  // namespace etchwork::editing::dimensions
