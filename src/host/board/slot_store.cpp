/*
 * Edits and searches lists of slot elements by position, and keeps the lists in a map under their
 * slot numbers. At does the range check for the edits, which then subtract one to reach the
 * vector.
 */
#include "host/board/slot_store.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork::host {

const SlotElement* DataSlot::At(int position) const {
  return position >= 1 && position <= std::ssize(elements) ? &elements[position - 1] : nullptr;
}

bool DataSlot::Insert(int position, const SlotElement& element) {
  if (std::ssize(elements) >= kMostElements) return false;
  // With three elements, position 2 inserts before the second, while 0, 4 or 9 append.
  elements.insert(At(position) ? elements.begin() + (position - 1) : elements.end(), element);
  return true;
}

bool DataSlot::Set(int position, int c, int d) {
  if (!At(position)) return false;
  elements[position - 1].c = c;
  elements[position - 1].d = d;
  return true;
}

bool DataSlot::Delete(int position) {
  if (!At(position)) return false;
  elements.erase(elements.begin() + (position - 1));
  return true;
}

std::optional<int> DataSlot::Search(int start, int c, std::optional<int> d) const {
  // A start below 1 searches from the first element, and one past the end finds nothing.
  for (int position = std::max(start, 1); position <= std::ssize(elements); ++position) {
    const SlotElement& element = elements[position - 1];
    if (element.c == c && (!d || element.d == *d)) return position;
  }
  return std::nullopt;
}

DataSlot& SlotStore::Create(SlotId id, std::string_view name) {
  // The assignment empties an existing slot in place, so a pointer that Find gave for it earlier
  // now sees the new one.
  return slots_[id.number()] = {.name = FixedWidth(name, kNameLength)};
}

DataSlot* SlotStore::Find(SlotId id) {
  const auto found = slots_.find(id.number());
  return found == slots_.end() ? nullptr : &found->second;
}

const DataSlot* SlotStore::Find(SlotId id) const {
  const auto found = slots_.find(id.number());
  return found == slots_.end() ? nullptr : &found->second;
}

}  // namespace etchwork::host
