// The symbols of the database: the local library, and the reserved ones with negative ids.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/board/named_table.h"
#include "kernel/ids.h"
#include "kernel/pads.h"
#include "kernel/symbol_element.h"

namespace etchwork::host {

struct StoredPad {
  Point at;
  PadSizes sizes;
  int shape = 0;

  bool operator==(const StoredPad&) const = default;
};

struct StoredSymbol {
  std::string name;
  int flags = 0;
  std::vector<StoredPad> pads;
  std::map<int, SymbolElement> elements;  // Each under its `index`.

  bool operator==(const StoredSymbol&) const = default;
};

// Names, and the number of pads and elements, change through the store, which keeps account of
// them. All else may be changed in place.
class SymbolStore {
 public:
  static constexpr int kMostLibrarySymbols = 4096;

  // Each symbol, pad and element takes one unit of the room.
  static constexpr int kUsualRoom = 200'000;

  SymbolStore() = default;
  explicit SymbolStore(int room) : room_(room) {}

  // All (id, symbol) pairs in ascending order.
  auto begin() { return symbols_.begin(); }
  auto end() { return symbols_.end(); }
  auto begin() const { return symbols_.begin(); }
  auto end() const { return symbols_.end(); }
  int size() const { return symbols_.size(); }
  int room() const { return room_; }
  int used() const { return used_; }
  bool operator==(const SymbolStore& other) const { return symbols_ == other.symbols_; }

  StoredSymbol* Find(SymbolId id) { return symbols_.Find(id); }
  const StoredSymbol* Find(SymbolId id) const { return symbols_.Find(id); }

  // These see library symbols only, and give none when nothing fits.
  SymbolId FindName(std::string_view name) const;
  SymbolId FirstFrom(int number) const { return symbols_.FirstFrom(number); }

  // Under that id or, given none, the lowest free one. Gives none when it is taken or there is no
  // room.
  SymbolId Insert(SymbolId id, StoredSymbol symbol);
  bool Erase(SymbolId id);
  bool Rename(SymbolId id, std::string_view name);
  bool Renumber(SymbolId id, SymbolId new_id);

  bool InsertPad(SymbolId id, int number, const StoredPad& pad);
  bool ErasePad(SymbolId id, int number);

  // Gives the index: one above the highest in use.
  std::optional<int> AppendElement(SymbolId id, SymbolElement element);
  bool EraseElement(SymbolId id, int index);

 private:
  bool LibraryIsFull() const { return symbols_.listed_count() >= kMostLibrarySymbols; }

  NamedTable<SymbolId, StoredSymbol> symbols_;
  int room_ = kUsualRoom;
  int used_ = 0;
};

}  // namespace etchwork::host
