// The commands for the shape group of the conductor under the cursor. Each lights the group up and
// waits for a second click.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::jalots {

void ShowGroup(SymbolEditor& editor, Point cursor);
void MoveGroup(SymbolEditor& editor, Point cursor);
void DeleteGroup(SymbolEditor& editor, Point cursor);
void SaveGroup(SymbolEditor& editor, Point cursor);
void RepeatGroupInRow(SymbolEditor& editor, Point cursor);

// About CP1, or else about the end of the conductor that was clicked.
void TurnGroup(SymbolEditor& editor, Point cursor);
void RepeatGroupAround(SymbolEditor& editor, Point cursor);

}  // namespace etchwork::library::jalots
