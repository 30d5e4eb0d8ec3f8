// The calls on slot elements, which data slots and work lists share. Each takes the id of the list
// from the call, and then its own arguments.
#pragma once

#include "host/board/slot_store.h"
#include "host/services/call.h"

namespace etchwork::host {

bool CreateSlot(SlotStore& slots, Call& call);
bool FindSlot(const SlotStore& slots, Call& call);
bool DeleteSlot(SlotStore& slots, Call& call);

bool GetSlotElement(const SlotStore& slots, Call& call);
bool SetSlotElement(SlotStore& slots, Call& call);
bool DeleteSlotElement(SlotStore& slots, Call& call);
bool FindSlotElement(const SlotStore& slots, Call& call);
bool FindSlotElementByC(const SlotStore& slots, Call& call);

// They differ in that the second makes a missing list.
bool PutSlotElement(SlotStore& slots, Call& call);
bool InsertWorkElement(SlotStore& lists, Call& call);

}  // namespace etchwork::host
