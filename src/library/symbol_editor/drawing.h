// The commands of the two draw menus. Lines, rectangles, arcs and circles have two forms: one takes
// its points from the control points and the cursor, the other asks for the measures.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

void DrawLine(SymbolEditor& editor, Point cursor);
void DrawRectangle(SymbolEditor& editor, Point cursor);
void DrawArc(SymbolEditor& editor, Point cursor);
void DrawCircle(SymbolEditor& editor, Point cursor);

void DrawStraightPolyline(SymbolEditor& editor, Point cursor);
void DrawTangentPolyline(SymbolEditor& editor, Point cursor);
void DrawDot(SymbolEditor& editor, Point cursor);
void DrawText(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library::sirmak
