// New elements and pads for the symbol being edited, and the pads' labels on the screen.
#pragma once

#include <optional>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

// Each gives the new index or number. Otherwise the user has been told why not: the range message,
// or the dialogue's `no_more_items`. An element is added as an ordinary one, without a link.
std::optional<int> AddElement(SymbolEditor& editor, const SymbolElement& element);
std::optional<int> AddPad(SymbolEditor& editor, const PadRecord& pad);

// With the board's default sizes and shapes; an entry has its name on itself.
PadRecord DefaultPad(SymbolEditor& editor, Point at);

// On the schematic side the name goes with it.
PadRecord PadMovedTo(const SymbolEditor& editor, PadRecord pad, Point at);

// Stores its geometry and style under its index.
void WriteElement(SymbolEditor& editor, const SymbolElement& element);

// Stores the position and, on the schematic side, where the name stands.
void WritePadPosition(SymbolEditor& editor, const PadRecord& pad);

// These two draw with the pen in force.
void DrawPadNumber(SymbolEditor& editor, const PadRecord& pad);
void DrawNameMark(SymbolEditor& editor, const EntryName& name);

void TogglePadNumbers(SymbolEditor& editor);
void ToggleNameMarks(SymbolEditor& editor);

}  // namespace etchwork::library
