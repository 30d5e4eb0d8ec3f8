/*
 * Steps through the library's symbols one at a time and runs the display menu on the one shown.
 * RunDisplay keeps a list of ids and an index in a Display; a normal pass fetches the current
 * symbol, draws it and dispatches one menu item. Stepping and deleting only change this state, and
 * the next pass acts on it. The entry points differ in how they find the starting index.
 */
#include "library/hub/symbol_display.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "library/hub/edit_hand_over.h"
#include "library/hub/pad_changes.h"
#include "library/hub/pad_list.h"
#include "library/hub/symbol_commands.h"
#include "library/usage.h"
#include "modules/command_table.h"
#include "platform/number_text.h"

namespace etchwork::library::hub {
namespace {

constexpr int kDisplayMenu = 11;
constexpr MenuItem kNextItem{kDisplayMenu, 14};
constexpr MenuItem kBackItem{kDisplayMenu, 1};

// The values of ParamDeviceReturn.
constexpr int kBackToMainMenu = 0;
constexpr int kBackToEditor = 1;

constexpr std::string_view kLibraryEmpty = "Local library empty";

// The message line keeps the symbol's name and number.
constexpr CommandWait kWait = {
    .start = WaitStart::kInputOnly, .tone = kHotFieldClick, .clears_message = false};

// The state of one run. The list of ids is a snapshot, to be rebuilt when symbols go, and index
// may lie outside it until RunDisplay wraps it.
struct Display {
  Hub& hub;
  std::vector<SymbolId> symbols;
  int index = 0;
  Symbol shown;
  bool is_over = false;
  bool waits_again = false;  // With the symbol and the message line as they are.
};

std::vector<SymbolId> BuildSymbolList(Kernel& kernel) {
  std::vector<SymbolId> symbols;
  for (const Symbol& symbol : kernel.Symbols()) symbols.push_back(symbol.id);
  return symbols;
}

std::optional<int> LocateSymbol(const std::vector<SymbolId>& symbols, SymbolId symbol) {
  const auto found = std::ranges::find(symbols, symbol);
  if (found == symbols.end()) return std::nullopt;
  return found - symbols.begin();
}

// The index needs no check here, as RunDisplay wraps it: with 5 symbols, 5 becomes 0 and -1
// becomes 4.
void ShowNext(Display& display) { ++display.index; }
void ShowPrevious(Display& display) { --display.index; }
void ListPads(Display& display) { ShowPadList(display.hub, display.shown); }
void ListUsers(Display& display) { ShowUsageScreen(display.hub, display.shown); }
// The scene shows the pads as they are now.
void ChangeSizes(Display& display) {
  ChangePadSizes(display.hub, display.shown.id);
  display.waits_again = true;
}

void ChangeShapes(Display& display) {
  ChangePadShapes(display.hub, display.shown.id);
  display.waits_again = true;
}

void EditInInches(Display& display) {
  OfferEdit(display.hub, display.shown.id, {.from_display = true});
}

void EditInMillimetres(Display& display) {
  OfferEdit(display.hub, display.shown.id, {.millimetres = true, .from_display = true});
}

void Delete(Display& display) {
  DeleteIfNotUsed(display.hub.frame, display.shown.id);
  // The index stays, so the symbol after the deleted one comes up, or the first when the last in
  // the list was deleted. If the symbol was in use and stays, the list comes out the same and so
  // does the view.
  display.symbols = BuildSymbolList(display.hub.kernel);
}

void GoBack(Display& display) {
  // The parameter tells where the user goes on leaving. Only 0 ends the loop here; with a value
  // other than 0 or 1 the display carries on with the same symbol.
  const int way_back = display.hub.kernel.GetParameter(kParamDeviceReturn);
  if (way_back == kBackToEditor) display.hub.LeaveForEditor();
  display.is_over = way_back == kBackToMainMenu;
}

constexpr Command<Display> kCommands[] = {
    {kNextItem, ShowNext},
    {{kDisplayMenu, 13}, ShowPrevious},
    {{kDisplayMenu, 11}, ListPads},
    {{kDisplayMenu, 10}, ListUsers},
    {{kDisplayMenu, 8}, EditInInches},
    {{kDisplayMenu, 7}, EditInMillimetres},
    {{kDisplayMenu, 6}, ChangeSizes},
    {{kDisplayMenu, 5}, ChangeShapes},
    {{kDisplayMenu, 4}, Delete},
    {kBackItem, GoBack},
};

void OpenDisplay(Hub& hub) {
  // With "Next" selected, a click in the view steps on.
  hub.kernel.SelectMenuItem(kNextItem);
  hub.kernel.OpenMenu(kDisplayMenu);
  // A layer hidden earlier would leave part of a symbol out of view.
  for (const Layer layer : kAllLayers) hub.kernel.SetLayerShown(layer, true);
  hub.ShowTrueWidthsOnLayout();
}

void ShowCurrent(const Display& display) {
  // An edited symbol has a star before its name. The place is counted from 1, so index 0 in a
  // library of 12 shows as 1.
  const char mark = display.shown.flags & kSymbolEdited ? '*' : ' ';
  display.hub.dialogue.ShowMessage("Symbol (" + NumberText(display.index + 1) + " of" +
                                   NumberText(static_cast<int>(display.symbols.size())) +
                                   "): " + mark + display.shown.name);
  display.hub.ShowLibrarySymbol(display.shown.id);
}

void RunDisplay(Display display) {
  Hub& hub = display.hub;
  OpenDisplay(hub);
  while (!display.is_over) {
    // Reads the flag and clears it in one go, so that a size or shape change skips the redraw for
    // a single pass.
    if (!std::exchange(display.waits_again, false)) {
      // Has to come before the wrap, which cannot work with a size of zero. It is met on opening
      // an empty library and after the last remaining symbol is deleted.
      if (display.symbols.empty()) return hub.GiveUp(kLibraryEmpty);
      display.index = Modulo(display.index, static_cast<int>(display.symbols.size()));
      // Fetched anew each time it is drawn, so that a changed name or edit flag shows. The list
      // holds ids and not copies for the same reason.
      const auto symbol = hub.kernel.GetSymbol(display.symbols[display.index]);
      if (!symbol) return hub.GiveUp(kSymbolUndefined);
      display.shown = *symbol;
      ShowCurrent(display);
    }

    Dispatch(kCommands, display, hub.WaitForItem(kWait));
  }
  hub.ShowMainMenu();
}

}  // namespace

void DisplayFromFirst(Hub& hub) { RunDisplay({hub, BuildSymbolList(hub.kernel)}); }

void DisplayByName(Hub& hub) {
  // Tested before the prompt, so that the user is not asked for a name when there is none to find.
  if (!hub.kernel.Symbols().First()) return hub.GiveUp(kLibraryEmpty);
  const auto name = hub.AskName("Symbol name ? -");
  if (!name) return;

  const auto symbol = hub.kernel.FindSymbol(*name);
  if (!symbol) return hub.GiveUp(kSymbolUndefined);
  DisplayFrom(hub, symbol->id);
}

void DisplayFrom(Hub& hub, SymbolId symbol) {
  // The same list serves the search and the display, so the index found fits it. The user can step
  // both ways from there through the whole library.
  const std::vector<SymbolId> symbols = BuildSymbolList(hub.kernel);
  const auto index = LocateSymbol(symbols, symbol);
  if (!index) return hub.ShowMainMenu();
  RunDisplay({hub, symbols, *index});
}

}  // namespace etchwork::library::hub
