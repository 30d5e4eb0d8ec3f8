// Two answers that several families give alike.
#pragma once

#include "host/services/call.h"

namespace etchwork::host {

// The id of what was made or found. None is a failure, and leaves the results as they are.
template <typename Family>
bool GiveId(Id<Family> id, Call& call) {
  if (id) call.record.id = id.number();
  return static_cast<bool>(id);
}

// How full a store is, in tenths of a percent.
inline void PutUsage(int used, int room, Call& call) { call.record.field8 = used * 1000 / room; }

}  // namespace etchwork::host
