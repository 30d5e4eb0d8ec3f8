/*
 * Keeps optional items under numbers from 1 and stable-sorts a leading part in place, so after a
 * sort a number may find another item.
 */
#include "host/drivers/sorted_list.h"

#include <algorithm>
#include <utility>

namespace etchwork::host {

const SortItem* SortedList::Find(int number) const {
  if (number < 1 || number > std::ssize(items_) || !items_[number - 1]) return nullptr;
  return &*items_[number - 1];
}

bool SortedList::Put(int number, SortItem item) {
  if (number < 1 || number > kGreatestWord) return false;
  if (number > std::ssize(items_)) items_.resize(number);
  items_[number - 1] = std::move(item);
  return true;
}

void SortedList::Sort(int count) {
  const auto end = items_.begin() + std::clamp<std::ptrdiff_t>(count, 0, std::ssize(items_));
  std::stable_sort(items_.begin(), end, [](const auto& first, const auto& second) {
    // Two absent items compare as false both ways, the strict order that std::stable_sort needs.
    return first && (!second || first->text < second->text);
  });
}

}  // namespace etchwork::host
