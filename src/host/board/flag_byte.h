// Flags, pad sizes and widths are kept in eight bits.
#pragma once

#include "kernel/flags.h"

namespace etchwork::host {

constexpr int LowByte(int value) { return value & 0xFF; }

constexpr void ChangeFlags(int& flags, FlagChange change) {
  flags = LowByte(change.AppliedTo(flags));
}

}  // namespace etchwork::host
