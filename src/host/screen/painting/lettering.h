// Screen text: one character a cell, in a monospaced font that is stretched to fit.
#pragma once

#include "host/screen/painting/canvas.h"

namespace etchwork::host {

enum class Weight { kNormal, kBold };

// For cells of that many dots.
void ChooseFont(Canvas& canvas, double cell_width, double cell_height,
                Weight weight = Weight::kNormal);

// In the font last chosen. Lines and blocks reach the cell's edges, so that neighbours join.
void PaintCharacter(Canvas& canvas, const Area& cell, char32_t character, Rgb colour);

// As code page 437, but for the few signs that the graphics screen has of its own.
char32_t GraphicsCharacter(char character);

}  // namespace etchwork::host
