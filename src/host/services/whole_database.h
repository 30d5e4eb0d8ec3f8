// Saving, loading and clearing the database, and with it the board's slots.
#pragma once

#include <string_view>

#include "host/services/kernel_state.h"

namespace etchwork::host {

// After a failure the old file is still whole.
[[nodiscard]] bool SaveDatabase(const KernelState& state, std::string_view path);

// No code leads here: only the launchers load. After a failure nothing has changed.
[[nodiscard]] bool LoadDatabase(KernelState& state, std::string_view path);

void ClearDatabase(KernelState& state);

}  // namespace etchwork::host
