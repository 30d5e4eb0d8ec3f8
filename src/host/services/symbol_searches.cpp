// SymbolOp, as far as it searches for elements. Its six searches differ only in what they ask for.
#include "host/scene/extents.h"
#include "host/services/drawing.h"
#include "host/services/symbol_parts.h"
#include "kernel/element_numbers.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

using enum SymbolCode;

// The members stand in the order of the arguments. What is left out does not narrow the search.
struct Search {
  // The search goes through this symbol's own elements and does not look at any other symbol.
  SymbolId symbol;
  // The lowest element index that may match, itself included.
  int start = 0;
  // With a placement, the element is moved before it is held against the window, and the caller
  // gets the moved one.
  std::optional<Placement> placement;
  std::optional<int> selector;
  std::optional<int> link;
  std::optional<PickWindow> window;
};

// Each case reads its arguments inside a braced list, which C++ evaluates from left to right, so
// the order of the members is the order in which the arguments are consumed. Reordering the
// members of Search would change the protocol. A code that is no search returns before anything is
// taken.
std::optional<Search> TakeSearch(SymbolCode code, Call& call) {
  const auto symbol = [&] { return call.Take<SymbolId>(); };
  const auto number = [&] { return call.TakeNumber(); };
  switch (code) {
    case kNextSymbolElement:
      return Search{.symbol = symbol(), .start = number()};
    case kSymbolOp22:
      return Search{.symbol = symbol(), .start = number(), .selector = number()};
    case kFindSymbolElement:
      return Search{.symbol = symbol(), .start = number(), .selector = number(), .link = number()};
    case kSymbolOp25:
      return Search{
          .symbol = symbol(), .start = number(), .selector = number(), .window = call.TakeWindow()};
    case kSymbolOp28:
      return Search{.symbol = symbol(),
                    .start = number(),
                    .placement = call.TakePlacement(),
                    .selector = number(),
                    .window = call.TakeWindow()};
    case kSymbolOp54:
      // Only this search has a selector that the caller may omit, so the count of remaining
      // arguments is asked before taking it.
      return Search{.symbol = symbol(),
                    .start = number(),
                    .placement = call.TakePlacement(),
                    .selector = call.ArgumentsLeft() > 0 ? std::optional(number()) : std::nullopt};
    default:
      return std::nullopt;
  }
}

// The caller goes on with a search by passing next_index back as the start: a match at index 5
// gives 6, so the same element is not found twice. The text of the call is replaced for text
// elements alone; for other kinds it keeps what it held.
void PutElement(const SymbolElement& element, Call& call) {
  RecordResult& record = call.record;
  const ElementNumbers numbers = NumbersOf(element);
  record.field1 = numbers[0];
  record.field2 = numbers[1];
  record.field3 = numbers[2];
  record.field4 = numbers[3];
  record.field5 = numbers[4];
  PutResultTextStyle(record, {element.layer, element.width, element.rotation});
  record.flags = element.flags;
  record.id = static_cast<Word>(element.kind);
  record.field11 = element.link;
  record.index = element.index;
  record.next_index = element.index + 1;
  if (element.kind == ElementKind::kText) call.text = element.text;
}

// Tries the elements in rising order of index and stops at the first that passes each test that
// was asked for. Without a match the record and the remembered element stay as they were.
bool GiveFirstMatch(const Search& search, KernelState& state, Call& call) {
  const StoredSymbol* symbol = state.database.symbols.Find(search.symbol);
  if (!symbol) return false;

  std::optional<DrawingStyle> style;
  // Read once before the loop, and only for a window, so the style is present exactly when
  // MeetsWindow needs it.
  if (search.window) style = CurrentStyle(state);

  const auto& elements = symbol->elements;
  for (auto entry = elements.lower_bound(search.start); entry != elements.end(); ++entry) {
    const SymbolElement& stored = entry->second;
    if (search.selector && !stored.Matches(*search.selector)) continue;
    if (search.link && stored.link != *search.link) continue;

    // Selector and link are tested on the stored element, the window on the placed one, since the
    // window lies where the symbol has been put.
    const SymbolElement element = search.placement ? Placed(stored, *search.placement) : stored;
    if (search.window && !MeetsWindow(element, search.window->AsBox(), *style)) continue;

    PutElement(element, call);
    state.symbol_registers.last_element = stored;
    return true;
  }
  return false;
}

}  // namespace

std::optional<bool> ServeSearchCode(SymbolCode code, KernelState& state, Call& call) {
  const std::optional<Search> search = TakeSearch(code, call);
  // Nothing means that the code belongs to another group, while false means a search that found no
  // element. ServeSymbolOp goes on to its own codes only in the first case.
  if (!search) return std::nullopt;
  return GiveFirstMatch(*search, state, call);
}

}  // namespace etchwork::host
