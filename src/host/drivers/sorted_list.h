// KOVAL.BIN, the utility module that holds a list and sorts it by text.
#pragma once

#include <optional>
#include <vector>

#include "kernel/drivers.h"

namespace etchwork::host {

// Items are numbered from 1, and any of them may be absent.
class SortedList {
 public:
  const SortItem* Find(int number) const;
  bool Put(int number, SortItem item);

  // Orders the first `count` items by their bytes, absent ones last. Equal texts keep their order.
  void Sort(int count);

 private:
  std::vector<std::optional<SortItem>> items_;
};

}  // namespace etchwork::host
