/*
 * Keeps a list of texts with two numbers each for the calling program, which adds items by number,
 * sorts them and reads them back. The list lives in the module object, so it lasts from call to
 * call.
 */
#include "host/services/sort_module.h"

#include "host/services/call.h"
#include "kernel/codes/drivers.h"

namespace etchwork::host {

bool SortModule::Serve(Call& call) {
  const auto code = call.Take<SortCode>();
  // Taken before the code is looked at, so each operation must pass a number, even those that
  // ignore it.
  const int number = call.TakeNumber();
  switch (code) {
    case SortCode::kSortItems:
      list_.Sort(number);
      return true;
    case SortCode::kGetItem:
      return GetItem(number, call);
    case SortCode::kAddItem:
      return list_.Put(number, {call.text, call.TakeNumber(), call.TakeNumber()});
    case SortCode::kSetItemValues:
      return SetItemValues(number, call);
    case SortCode::kItemFileOp4:
    case SortCode::kItemFileOp5:
      return true;  // The list lasts until the next load, so it needs no file.
  }
  return false;
}

bool SortModule::GetItem(int number, Call& call) const {
  const SortItem* item = list_.Find(number);
  if (!item) return false;
  call.text = item->text;
  call.event.x = LowWord(item->a);
  call.event.y = LowWord(item->b);
  return true;
}

bool SortModule::SetItemValues(int number, Call& call) {
  const SortItem* old = list_.Find(number);
  // An empty text keeps the one already stored, so a caller can change the two numbers alone. The
  // reference may point into the list, but Put receives an item with its own copy.
  const std::string& text = old && call.text.empty() ? old->text : call.text;
  return list_.Put(number, {text, call.TakeNumber(), call.TakeNumber()});
}

}  // namespace etchwork::host
