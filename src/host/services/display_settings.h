// The codes of DisplayOp that keep tables and lists, and those that reach the drivers.
#pragma once

#include "host/services/call.h"
#include "host/services/kernel_state.h"

namespace etchwork::host {

// Each begins with its sub-code.
bool ServeDisplaySettingOp(KernelState& state, Call& call);
bool ServeDriverControl(KernelState& state, Call& call);

bool GetTextSize(const TextSizeTable& table, Call& call);
bool SetTextSize(TextSizeTable& table, Call& call);

bool GetApertureEntry(const ApertureTable& table, Call& call);
bool SetApertureEntry(ApertureTable& table, Call& call);
bool FindApertureCode(const ApertureTable& table, Call& call);

bool PrintView(KernelState& state, Call& call);

}  // namespace etchwork::host
