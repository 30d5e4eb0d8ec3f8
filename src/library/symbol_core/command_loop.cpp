/*
 * Runs the wait between two commands of an editor. Each poll serves the zoom keys, the read-out,
 * the marks and the function keys; each picked item is then looked up in the table of shared
 * commands. An item found there is served on the spot and the wait goes on, while any other is
 * handed back for the editor's own table. State passes between them through the SymbolEditor, its
 * kernel parameters and its control points.
 */
#include "library/symbol_core/command_loop.h"

#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/picking.h"
#include "modules/command_table.h"
#include "modules/command_wait.h"
#include "modules/cursor_control.h"

namespace etchwork::library {
namespace {

constexpr EditorOptions kMenus;
constexpr int kReferenceMenu = 41;
constexpr MenuItem kTrueWidthItem{26, 7};
constexpr MenuItem kThinLinesItem{26, 5};

constexpr CommandWait kWait = {.tone = kEditorTick};

void ServeView(SymbolEditor& editor, const Event& event) { editor.view.ViewCommand(event); }
void ServeGrid(SymbolEditor& editor, const Event& event) { editor.grids.GridCommand(event); }
void ToggleLayer(SymbolEditor& editor, const Event& event) { ToggleMenuItem(editor.frame, event); }
void ClearControlPoints(SymbolEditor& editor) { editor.control_points.Clear(); }

void SetDisplayOption(SymbolEditor& editor, const Event& event) {
  // Both display items come here; the thin lines item stores false.
  editor.kernel.SetParameter(kParamDisplayToggles.true_widths, event.Is(kTrueWidthItem));
  editor.RedrawScreen();
}

// An entry with kAnyItem takes the whole menu, while the others name a single item. An item of a
// listed menu that matches no entry goes back to the editor.
constexpr Command<SymbolEditor> kSharedCommands[] = {
    {{kMenus.view_menu, kAnyItem}, ServeView},
    {{kMenus.grid_menu, kAnyItem}, ServeGrid},
    {{kLayerListMenu, kAnyItem}, ToggleLayer},
    {kTrueWidthItem, SetDisplayOption},
    {kThinLinesItem, SetDisplayOption},
    {{kWidthMenu, kAnyItem}, ChooseSetting},
    {{kConductorLayerMenu, kAnyItem}, ChooseSetting},
    {{kOutlineLayerMenu, kAnyItem}, ChooseSetting},
    {{kTextLayerMenu, kAnyItem}, ChooseSetting},
    {{kControlPointMenu, 15}, AddControlPointAtEnd},
    {{kControlPointMenu, 14}, AddControlPointAtCentre},
    {{kControlPointMenu, 12}, AddControlPointAtPad},
    {{kControlPointMenu, 10}, AddControlPoint},
    {{kControlPointMenu, 7}, AddTypedControlPoint},
    {{kControlPointMenu, 5}, ClearControlPoints},
    {{kReferenceMenu, kAnyItem}, SetDistanceReference},
};

void ServeKey(SymbolEditor& editor, FunctionKey key, Point cursor) {
  // F10 returns at once, and so does a key that nothing here serves; the other keys fall through
  // to the memory report.
  if (key == kF10) return ClearControlPoints(editor);
  if (key == kF6) {
    AddControlPoint(editor, cursor);
  } else if (key == kF8) {
    editor.RedrawScreen();
  } else if (!ServeControlPointKey(editor, key)) {
    return;
  }
  editor.ReportMemory();
}

}  // namespace

void ShowEditorMenus(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  editor.view.RestoreZoom();
  editor.grids.ShowGridItems();
  const bool true_widths = kernel.GetParameter(kParamDisplayToggles.true_widths) != 0;
  kernel.SelectMenuItem(true_widths ? kTrueWidthItem : kThinLinesItem);
  SaveEditorSettings(editor);
}

void ShowModeMenu(SymbolEditor& editor, int menu) {
  editor.kernel.SelectMenuItem({menu, 0});
  editor.kernel.OpenMenu(menu);
}

Event PollForCommand(SymbolEditor& editor) {
  const Event event = editor.kernel.PollEvent();
  editor.view.KeyZoom(event.at);
  // The read-out comes before the test below because it may use up F1, which then no longer counts
  // as a waiting key.
  editor.read_out.ShowDistance(event, editor.unit);
  // The marks are drawn only on an idle poll, so they never hold up an event or a key that waits
  // to be served.
  if (!event.ready && editor.kernel.function_key() == kNoFunctionKey) {
    DrawControlPoints(editor.kernel, editor.control_points);
  }
  return event;
}

Event WaitForCommand(SymbolEditor& editor, const LoopHooks& hooks) {
  BeginCommandWait(editor.frame, kWait);
  // Reset at the start of each wait, so a command that turns the angle on has it only until the
  // next wait begins.
  editor.read_out.shows_angle = false;
  const CommandPoll poll = [&editor, &hooks] {
    const Event event = PollForCommand(editor);
    // Taken after the poll, so an F1 that the read-out has used reaches neither the hook nor
    // ServeKey. Taking the key also keeps it from being served twice.
    if (const FunctionKey key = editor.kernel.TakeFunctionKey(); key != kNoFunctionKey) {
      if (hooks.on_key) hooks.on_key(key);
      ServeKey(editor, key, event.at);
    }
    return event;
  };
  // The shared commands are served without starting the wait again.
  for (;;) {
    const Event event = AwaitPickedItem(editor.frame, kWait, poll);
    if (hooks.on_command) hooks.on_command();
    // Dispatch fails when no shared entry matches, and that is the only way out of the loop.
    if (!Dispatch(kSharedCommands, editor, event)) return event;
    if (event.menu == kMenus.view_menu || event.menu == kControlPointMenu ||
        event.menu == kReferenceMenu) {
      editor.ReportMemory();
    }
  }
}

}  // namespace etchwork::library
