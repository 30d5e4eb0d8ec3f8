// The commands on dimensions that are there already, on their texts, and on the settings.
#pragma once

#include "editing/dimensions/dimensioner.h"

namespace etchwork::editing::dimensions {

void DeleteDimension(Dimensioner& dims, Point cursor);
// Deletes the text at the cursor, or moves, turns and resizes it.
void EditDimensionText(Dimensioner& dims, const Event& event);
void ClearAllDimensions(Dimensioner& dims);
void ShowDimensions(Dimensioner& dims);
void HideDimensions(Dimensioner& dims);

void EnterStoredExtraText(Dimensioner& dims);
void ChangeArrowValue(Dimensioner& dims, const Event& event);
void ShowInInches(Dimensioner& dims);
void ShowInMillimetres(Dimensioner& dims);

}  // namespace etchwork::editing::dimensions
