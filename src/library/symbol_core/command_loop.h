// The main loop of the programs that run on the library's menu sets:
//
//   SymbolEditor editor(frame, kEditor);
//   ShowEditorMenus(editor);
//   for (;;) Dispatch(kCommands, editor, WaitForCommand(editor));
#pragma once

#include <functional>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

inline constexpr int kControlPointMenu = 40;

// Once at the start: brings the zoom, grid, display and settings menus into line.
void ShowEditorMenus(SymbolEditor& editor);

// Makes the menu current, with no tool selected.
void ShowModeMenu(SymbolEditor& editor, int menu);

// One poll of a main loop, with the zoom keys, the read-out and the control points' marks.
Event PollForCommand(SymbolEditor& editor);

struct LoopHooks {
  std::function<void(FunctionKey)> on_key;  // Before the key's usual meaning.
  std::function<void()> on_command;         // Before every command, the shared ones too.
};

// Serves the function keys and the menus that the editors share (view, grid, display, layers,
// settings, control points, measuring) until an item of another menu is picked.
Event WaitForCommand(SymbolEditor& editor, const LoopHooks& hooks = {});

}  // namespace etchwork::library
