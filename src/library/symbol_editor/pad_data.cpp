/*
 * Runs a menu that shows one pad and writes each change to the symbol at once. One loop serves
 * both the sizes and the shapes; a PadMenu supplies the menu number and the two functions that
 * show and change the record. The loop keeps its own copy of the pad, which the change functions
 * update along with the symbol, so that the next pass shows the new state.
 */
#include "library/symbol_editor/pad_data.h"

#include "library/pad_menus.h"
#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::sirmak {
namespace {

constexpr PadSizeMenu kSizes = {.menu = 10, .hole_item = 5, .indent = "  "};
constexpr int kShapeMenu = 62;
constexpr int kBackItem = 1;

struct PadMenu {
  int menu;
  void (*show)(Kernel&, const PadRecord&);
  void (*change)(SymbolEditor&, PadRecord&, const Event&);
};

void ShowValues(Kernel& kernel, const PadRecord& pad) { kSizes.Show(kernel, pad); }
void ShowShapes(Kernel& kernel, const PadRecord& pad) {
  ShowPadShapes(kernel, kShapeMenu, pad.shape);
}

void ChangeValue(SymbolEditor& editor, PadRecord& pad, const Event& event) {
  kSizes.Ask(editor.frame, event.item, pad.sizes);
  editor.kernel.SetPadValues(editor.symbol, pad.number, pad.sizes);
}

void ChangeShape(SymbolEditor& editor, PadRecord& pad, const Event& event) {
  // The item's value is toggled, so choosing the same item twice restores the shape: 5 with value
  // 4 becomes 1, and then 5 again.
  pad.shape ^= event.value;
  editor.kernel.SetPadShape(editor.symbol, pad.number, {pad.shape, kAllSquareBits});
}

// Returns only for a finished event of the given menu. Other events get no further than
// ViewWhilePicking, and the pad is drawn again on each such pass.
Event WaitWithPadLit(SymbolEditor& editor, int menu, int pad) {
  for (;;) {
    Event event = editor.kernel.PollEvent();
    ViewWhilePicking(editor, event);
    if (event.ready && event.menu == menu) return event;
    editor.kernel.DrawSymbolPad(editor.symbol, pad);
  }
}

void RunPadMenu(SymbolEditor& editor, Point cursor, const PadMenu& menu) {
  Kernel& kernel = editor.kernel;
  auto pad = PickPad(editor, cursor);
  // Without a pad the menu is not opened, and last_pad keeps its value.
  if (!pad) return;

  kernel.OpenMenu(menu.menu);
  for (;;) {
    editor.dialogue.ShowMessage(EntryTitle(pad->number));
    menu.show(kernel, *pad);
    const Event event = WaitWithPadLit(editor, menu.menu, pad->number);
    editor.Tick();
    if (event.item == kBackItem) break;

    // A click in the view comes as the selected item: none, or the unit.
    if (event.item != kernel.SelectedItem(menu.menu)) {
      menu.change(editor, *pad, event);
    } else if (const auto other = PickPad(editor, event.at)) {
      pad = other;
    }
  }
  // The pad shown last, which may be another than the one first picked, becomes the pattern for
  // later pads.
  editor.last_pad = *pad;
  kernel.CloseMenu();
  editor.RedrawScreen();
  editor.ReportMemory();
}

}  // namespace

void EditPadValues(SymbolEditor& editor, Point cursor) {
  // The unit must be marked before the loop starts, since the loop takes an event with the
  // selected item for a click in the view.
  kSizes.SelectUnit(editor.kernel, UnitsSetup(editor.kernel).inches);
  RunPadMenu(editor, cursor, {kSizes.menu, ShowValues, ChangeValue});
}

void EditPadShapes(SymbolEditor& editor, Point cursor) {
  RunPadMenu(editor, cursor, {kShapeMenu, ShowShapes, ChangeShape});
}

}  // namespace etchwork::library::sirmak
