/*
 * Stores the names of a component and its symbol, or of a symbol alone, in the automatic grid
 * record of the current grid. The choice comes from a list or from a click on the board, and each
 * way ends in the first SetReference, which also shows the result. A list left without a choice
 * changes nothing in the record.
 */
#include "placement/interactive/reference.h"

#include "kernel/name_list.h"
#include "placement/interactive/auto_grid_dialog.h"
#include "placement/interactive/pointing.h"

namespace etchwork::placement {
namespace {

// Gives the number of the chosen item.
std::optional<int> ChooseFromList(Console& console, std::string_view title,
                                  std::span<const SortItem> items) {
  NameList list(console.kernel(), console.screen());
  // Tested while still in graphics, so that a failure returns before the screen is switched.
  if (!list.LoadSortModule()) {
    console.Tell("KOVAL.BIN not found");
    return {};
  }

  console.LeaveGraphics();
  list.Open(title, items);
  const std::optional<SortItem> chosen = list.ChooseOne();
  console.EnterGraphics();
  // The screen was switched for the list, so the view is drawn again whether or not something was
  // chosen.
  console.RedrawView();
  console.ClearMessage();

  if (!chosen) return {};
  return chosen->a;
}

void SetReference(Placer& placer, std::string_view component_name, SymbolId symbol) {
  const std::optional<Symbol> found = placer.kernel.GetSymbol(symbol);
  AutoGridRecord& record = placer.CurrentAutoGrid();
  record.component_name = component_name;
  // A symbol that isn't found is recorded as kUndefined, so that the name from an earlier
  // reference doesn't stay behind.
  record.symbol_name = found ? found->name : kUndefined;
  ShowReference(placer);
}

void SetReference(Placer& placer, ComponentId id) {
  if (const auto component = placer.kernel.GetComponent(id)) {
    SetReference(placer, component->name, component->symbol);
  }
}

}  // namespace

void ListComponents(Placer& placer) {
  std::vector<SortItem> items;
  for (const Component& component : placer.display.BoardComponents()) {
    // The number travels with the name and comes back as the id, so the choice doesn't depend on
    // names being unique.
    items.push_back({component.name, component.id.number()});
  }
  if (const auto chosen = ChooseFromList(placer.console, "List of components", items)) {
    SetReference(placer, ComponentId(*chosen));
  }
}

void ListSymbols(Placer& placer) {
  std::vector<SortItem> items;
  for (const Symbol& symbol : placer.kernel.Symbols()) {
    items.push_back({symbol.name, symbol.id.number()});
  }
  if (const auto chosen = ChooseFromList(placer.console, "List of symbols", items)) {
    SetReference(placer, kUndefined, SymbolId(*chosen));
  }
}

void PickReference(Placer& placer, Point cursor) {
  if (const auto hit = PickComponentAt(placer.kernel, cursor)) {
    SetReference(placer, hit->pin.component);
    placer.console.ErrorBeep();
  }
}

}  // namespace etchwork::placement
