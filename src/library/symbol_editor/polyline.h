// A chain of lines, or of arcs that each set out the way the one before it ended, drawn click by
// click until F10.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

// With arcs, the first click only gives the direction to set out in.
enum class WithArcs { kNo, kYes };

// It starts at CP1 if that is set.
void DrawPolyline(SymbolEditor& editor, Point cursor, WithArcs arcs);

}  // namespace etchwork::library::sirmak
