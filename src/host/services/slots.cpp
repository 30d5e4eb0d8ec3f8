/*
 * Serves the calls on numbered lists of elements, where the caller chooses the store: data slots
 * and work lists run through the same functions. A list is found by id first, then the remaining
 * arguments are taken in order and results go into the event. A missing list or element makes a
 * call fail, except that CreateSlot and InsertWorkElement make the list.
 */
#include "host/services/slots.h"

namespace etchwork::host {
namespace {

// Accepts null for a missing list, so PutSlotElement can pass its lookup straight on. The braces
// keep the five numbers in the order of the arguments.
bool Insert(DataSlot* slot, Call& call) {
  const int position = call.TakeNumber();
  const SlotElement element{call.TakeNumber(), call.TakeNumber(), call.TakeNumber(),
                            call.TakeNumber(), call.TakeNumber()};
  return slot && slot->Insert(position, element);
}

bool Search(const SlotStore& slots, Call& call, bool with_d) {
  const DataSlot* slot = slots.Find(call.Take<SlotId>());
  const int start = call.TakeNumber();
  const int c = call.TakeNumber();
  // Without `with_d` no fourth argument is taken, and the empty value tells the search to leave d
  // out.
  const auto d = with_d ? std::optional(call.TakeNumber()) : std::nullopt;

  const auto position = slot ? slot->Search(start, c, d) : std::nullopt;
  if (position) call.event.item = LowWord(*position);
  return position.has_value();
}

}  // namespace

bool CreateSlot(SlotStore& slots, Call& call) {
  slots.Create(call.Take<SlotId>(), call.text);
  return true;
}

bool FindSlot(const SlotStore& slots, Call& call) {
  const DataSlot* slot = slots.Find(call.Take<SlotId>());
  // A missing slot reports 0 elements as well as failure, while the text buffer keeps its
  // contents.
  call.event.item = slot ? LowWord(std::ssize(slot->elements)) : 0;
  if (slot) call.text = slot->name;
  return slot != nullptr;
}

bool DeleteSlot(SlotStore& slots, Call& call) { return slots.Delete(call.Take<SlotId>()); }

bool GetSlotElement(const SlotStore& slots, Call& call) {
  const DataSlot* slot = slots.Find(call.Take<SlotId>());
  const SlotElement* element = slot ? slot->At(call.TakeNumber()) : nullptr;
  if (!element) return false;

  // The five values are spread over the event's fields, each cut to a word; `flag` goes first
  // here.
  call.event.item = LowWord(element->flag);
  call.event.menu = LowWord(element->a);
  call.event.item_value = LowWord(element->b);
  call.event.x = LowWord(element->c);
  call.event.y = LowWord(element->d);
  return true;
}

bool SetSlotElement(SlotStore& slots, Call& call) {
  DataSlot* slot = slots.Find(call.Take<SlotId>());
  const int position = call.TakeNumber();
  const int c = call.TakeNumber();
  return slot && slot->Set(position, c, call.TakeNumber());
}

bool DeleteSlotElement(SlotStore& slots, Call& call) {
  DataSlot* slot = slots.Find(call.Take<SlotId>());
  return slot && slot->Delete(call.TakeNumber());
}

bool FindSlotElement(const SlotStore& slots, Call& call) {
  return Search(slots, call, /*with_d=*/true);
}

bool FindSlotElementByC(const SlotStore& slots, Call& call) {
  return Search(slots, call, /*with_d=*/false);
}

bool PutSlotElement(SlotStore& slots, Call& call) {
  return Insert(slots.Find(call.Take<SlotId>()), call);
}

bool InsertWorkElement(SlotStore& lists, Call& call) {
  const auto id = call.Take<SlotId>();
  DataSlot* list = lists.Find(id);
  // The list is made before the position is checked, so a refused insert into a new list leaves
  // that list behind, empty.
  return Insert(list ? list : &lists.Create(id), call);
}

}  // namespace etchwork::host
