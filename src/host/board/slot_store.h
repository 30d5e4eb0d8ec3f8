// Numbered lists of slot elements. The data slots are one such store, the work lists another.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/slots.h"

namespace etchwork::host {

// The slots that belong to the board: they are saved, loaded and cleared with it.
inline constexpr SlotId kBoardSlots[] = {
    kIntegritySlot,         kTraceWidthSlot,      kTextSizeSlot,   kSilkSlot,
    kSchematicTextSizeSlot, kArtworkContentsSlot, kDefaultPadSlot,
};

// Positions count from 1. What gives false has changed nothing.
struct DataSlot {
  static constexpr int kMostElements = kGreatestWord;

  std::string name;  // Eight characters.
  std::vector<SlotElement> elements;

  bool operator==(const DataSlot&) const = default;

  const SlotElement* At(int position) const;

  // Before the element at `position`; where there is none, behind the last.
  bool Insert(int position, const SlotElement& element);
  bool Set(int position, int c, int d);
  bool Delete(int position);

  // The first position from `start` on with that c and, if one is given, that d.
  std::optional<int> Search(int start, int c, std::optional<int> d) const;
};

class SlotStore {
 public:
  bool operator==(const SlotStore&) const = default;

  // Empty, in place of an existing one.
  DataSlot& Create(SlotId id, std::string_view name = {});
  bool Delete(SlotId id) { return slots_.erase(id.number()) != 0; }

  DataSlot* Find(SlotId id);
  const DataSlot* Find(SlotId id) const;

 private:
  std::map<int, DataSlot> slots_;
};

}  // namespace etchwork::host
