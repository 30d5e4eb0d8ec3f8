// The start-up and the command loop of the modules that the board editor starts:
//
//   LayoutModule module(frame, {.command_menu = 80, .memory_used = ...});
//   for (;;) Dispatch(kCommands, editor, module.WaitForCommand());
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "modules/command_wait.h"
#include "modules/cursor_control.h"

namespace etchwork {

// Menus of the board editor that its modules leave current when they return.
inline constexpr int kEditorEditMenu = 28;
inline constexpr int kEditorRouteMenu = 29;

// The width and layer of new copper, which the trace editor and the stringers both offer.
inline constexpr int kEditorWidthMenu = 16;
inline constexpr int kEditorLayerMenu = 102;

// The share of the library's room in use, as the editors report it: " .1%".
std::string LibraryUsageText(Kernel& kernel);

// Brings the integrity word up to date. If the last key was the Alt key of another module, it
// prepares the switch and gives that module's name.
std::optional<std::string_view> ModuleSwitch(Frame& frame);

struct LayoutModuleOptions {
  int command_menu = 0;
  std::function<int()> memory_used;   // Tenths of a percent, for the status line.
  bool sounds_commands = false;       // The warning tone with every command.
  int return_menu = kEditorEditMenu;  // Of the board editor, current when the module leaves.
};

class LayoutModule {
 public:
  // Enters graphics, shows the command menu and, where that is pending, redraws.
  LayoutModule(Frame& frame, LayoutModuleOptions options);

  // Serves the view menus and the Alt keys until an item of another menu is picked.
  Event WaitForCommand();

  [[noreturn]] void ReturnToEditor();

  CursorControl& cursor() { return cursor_; }

 private:
  void FunctionStatusLine();

  Frame& frame_;
  Kernel& kernel_;
  LayoutModuleOptions options_;
  CommandWait wait_;
  CursorControl cursor_;
};

}  // namespace etchwork
