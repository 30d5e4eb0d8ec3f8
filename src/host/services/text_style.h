// The three arguments that say how a free text or the name of a component is written.
#pragma once

#include "host/board/flag_byte.h"
#include "host/services/call.h"
#include "kernel/texts.h"

namespace etchwork::host {

inline TextStyle TakeTextStyle(Call& call) {
  return {call.TakeLayer(), LowByte(call.TakeNumber()), call.TakeNumber() & 3};
}

}  // namespace etchwork::host
