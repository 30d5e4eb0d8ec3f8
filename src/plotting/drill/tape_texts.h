// The user's own words for the tape's title and for each patch. They are kept in data slots, four
// characters to an element.
#pragma once

#include <string>
#include <string_view>

#include "kernel/kernel.h"

namespace etchwork::plotting {

inline constexpr SlotId kTapeTitleSlot{29};
constexpr SlotId PatchTextSlot(int category) { return SlotId(30 + category); }

std::string ReadTapeText(Kernel& kernel, SlotId slot);  // Empty when there is none.
void WriteTapeText(Kernel& kernel, SlotId slot, std::string_view text);

}  // namespace etchwork::plotting
