/*
 * Wraps a named table of symbols with an account of the room they take and a limit on the size of
 * the library. used_ must equal the sum of UnitsOf over the stored symbols, so whatever adds or
 * removes a symbol, pad or element adjusts it too. Names pass through PaddedName both when stored
 * and when sought, so that they compare equal.
 */
#include "host/board/symbol_store.h"

#include <utility>

#include "host/board/names.h"
#include "host/board/numbered_list.h"

namespace etchwork::host {
namespace {

int UnitsOf(const StoredSymbol& symbol) {
  // A symbol with two pads and three elements takes 1 + 2 + 3 = 6 units.
  return static_cast<int>(1 + symbol.pads.size() + symbol.elements.size());
}

// A walk's cursor is one above the id, and must fit a word.
bool IsUsable(SymbolId id) { return id.number() < kGreatestWord; }

}  // namespace

SymbolId SymbolStore::FindName(std::string_view name) const {
  return symbols_.FindName(PaddedName(name));
}

SymbolId SymbolStore::Insert(SymbolId id, StoredSymbol symbol) {
  const int units = UnitsOf(symbol);
  if (!IsUsable(id) || used_ + units > room_) return {};
  // Reserved symbols, with negative ids, may still be added when the library is full.
  if (id.number() >= 0 && LibraryIsFull()) return {};

  symbol.name = PaddedName(symbol.name);
  id = symbols_.Insert(id, std::move(symbol));
  // The table gives no id when it refuses the symbol, and the account must then stay as it was.
  if (id) used_ += units;
  return id;
}

bool SymbolStore::Erase(SymbolId id) {
  // The units must be counted before the symbol and its lists are gone.
  if (const StoredSymbol* symbol = Find(id)) used_ -= UnitsOf(*symbol);
  return symbols_.Erase(id);
}

bool SymbolStore::Rename(SymbolId id, std::string_view name) {
  return symbols_.Rename(id, PaddedName(name));
}

bool SymbolStore::Renumber(SymbolId id, SymbolId new_id) {
  // Only a move into the library from outside makes it larger, so renumbering within a full
  // library still works.
  const bool joins_library = !symbols_.IsListed(id) && symbols_.IsListed(new_id);
  if (!IsUsable(new_id) || (joins_library && LibraryIsFull())) return false;
  return symbols_.Renumber(id, new_id);
}

bool SymbolStore::InsertPad(SymbolId id, int number, const StoredPad& pad) {
  StoredSymbol* symbol = Find(id);
  // The insertion is tried last, so that a missing symbol or a lack of room changes nothing.
  if (!symbol || used_ >= room_ || !InsertNumbered(symbol->pads, number, pad)) return false;
  ++used_;
  return true;
}

bool SymbolStore::ErasePad(SymbolId id, int number) {
  StoredSymbol* symbol = Find(id);
  if (!symbol || !EraseNumbered(symbol->pads, number)) return false;
  --used_;
  return true;
}

std::optional<int> SymbolStore::AppendElement(SymbolId id, SymbolElement element) {
  StoredSymbol* symbol = Find(id);
  if (!symbol || used_ >= room_) return std::nullopt;

  auto& elements = symbol->elements;
  // Gaps are not filled: after 1, 2 and 5 comes 6. If 5 has been erased, the next is 3.
  const int index = elements.empty() ? 1 : elements.rbegin()->first + 1;
  if (index > kLongestList) return std::nullopt;

  element.index = index;
  elements.emplace_hint(elements.end(), index, std::move(element));
  ++used_;
  return index;
}

bool SymbolStore::EraseElement(SymbolId id, int index) {
  StoredSymbol* symbol = Find(id);
  if (!symbol || symbol->elements.erase(index) == 0) return false;
  --used_;
  return true;
}

}  // namespace etchwork::host
