// Finishes the reading of a pad or a pin, whose shape takes a call of its own.
#pragma once

#include "kernel/binding.h"
#include "kernel/codes/symbols.h"
#include "kernel/result_fields.h"

namespace etchwork {

inline int GetLastPadShape(Binding& binding) {
  binding.Call(Service::kSymbolOp, SymbolCode::kSymbolOp55);
  return binding.record().flags;
}

// The pad that the call just made has left in the result fields.
inline PadRecord LastPad(Binding& binding, int number) {
  PadRecord pad{number, ResultPoint(binding.record()), ResultSizes(binding.record())};
  pad.shape = GetLastPadShape(binding);
  return pad;
}

}  // namespace etchwork
