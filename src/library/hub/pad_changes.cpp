/*
 * Lets the user set up pad sizes or shapes in a menu and then writes them to the pads of one
 * symbol or of the whole library. ChangePads runs the loop for both; the PadMenu it is given
 * supplies the drawing, the handling of a picked item and the writing of one pad. The choices
 * gather in a local model that starts from the default pad, and no pad changes until the apply
 * item is picked.
 */
#include "library/hub/pad_changes.h"

#include <functional>

#include "library/default_pad.h"
#include "library/pad_menus.h"
#include "platform/number_text.h"

namespace etchwork::library::hub {
namespace {

constexpr CommandWait kWait = {.start = WaitStart::kInputOnly, .tone = kHotFieldClick};

constexpr PadSizeMenu kSizes = {.menu = 60, .hole_item = 6, .indent = " "};
constexpr int kShapesMenu = 61;
constexpr int kBackItem = 1;
constexpr int kApplyItem = 2;

// What the two menus do not have in common.
struct PadMenu {
  int menu;
  std::function<void()> show;
  std::function<void(const Event&)> serve;
  std::function<void(SymbolId, int pad)> write;
};

int WritePads(const PadMenu& menu, const Symbol& symbol) {
  for (int pad = 1; pad <= symbol.pad_count; ++pad) menu.write(symbol.id, pad);
  return symbol.pad_count;
}

void ApplyToLibrary(Hub& hub, const PadMenu& menu) {
  const std::vector<Symbol> symbols = hub.kernel.Symbols().ToVector();
  for (const Symbol& symbol : symbols) WritePads(menu, symbol);
  // Symbols without pads are counted too.
  hub.dialogue.WarnMessage("Total:" + NumberText(static_cast<int>(symbols.size())) +
                           " symbols processed");
}

// The symbol display waits with the count on the message line.
void ApplyToSymbol(Hub& hub, const PadMenu& menu, SymbolId symbol) {
  // A symbol that is not found is replaced by an empty one instead of being dereferenced.
  const int count = WritePads(menu, hub.kernel.GetSymbol(symbol).value_or(Symbol{}));
  hub.dialogue.WarnMessage("Total:" + NumberText(count) + " pads processed");
}

void ChangePads(Hub& hub, const PadMenu& menu, std::optional<SymbolId> symbol) {
  hub.kernel.OpenMenu(menu.menu);
  hub.dialogue.ClearMessage();
  for (;;) {
    menu.show();
    const Event event = hub.WaitForItem(kWait);
    if (event.menu != menu.menu) continue;
    if (event.item == kBackItem) break;
    if (event.item != kApplyItem) {
      menu.serve(event);
      continue;
    }

    hub.dialogue.ShowMessage("WAIT !");
    // For one symbol the menu closes after the writing; for the library it stays open, so that
    // another set can follow.
    if (symbol) {
      ApplyToSymbol(hub, menu, *symbol);
      break;
    }
    ApplyToLibrary(hub, menu);
  }
  hub.kernel.CloseMenu();
}

}  // namespace

void ChangePadSizes(Hub& hub, std::optional<SymbolId> symbol) {
  PadRecord model = DefaultPad(hub.kernel);
  kSizes.SelectUnit(hub.kernel, UnitsSetup(hub.kernel).inches);

  // The three functions capture the model by reference and so work on the same values; ChangePads
  // returns before the model goes.
  const auto show = [&] { kSizes.Show(hub.kernel, model); };
  const auto serve = [&](const Event& event) { kSizes.Ask(hub.frame, event.item, model.sizes); };
  const auto write = [&](SymbolId id, int pad) { hub.kernel.SetPadValues(id, pad, model.sizes); };
  ChangePads(hub, {kSizes.menu, show, serve, write}, symbol);
}

void ChangePadShapes(Hub& hub, std::optional<SymbolId> symbol) {
  int shape = DefaultPad(hub.kernel).shape;

  const auto show = [&] { ShowPadShapes(hub.kernel, kShapesMenu, shape); };
  // Toggles the bits of the item: a shape of 5 and a value of 1 give 4, and the same pick again
  // gives 5.
  const auto serve = [&](const Event& event) { shape ^= event.value; };
  const auto write = [&](SymbolId id, int pad) {
    hub.kernel.SetPadShape(id, pad, {shape, kAllSquareBits});
  };
  ChangePads(hub, {kShapesMenu, show, serve, write}, symbol);
}

}  // namespace etchwork::library::hub
