// Saving, loading and clearing the database, and with it the board's slots.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/services/kernel_state.h"

namespace etchwork::host {

// After a failure the old file is still whole.
[[nodiscard]] bool SaveDatabase(KernelState& state, std::string_view path);

// No code leads here: only the launchers load. After a failure nothing has changed.
[[nodiscard]] bool LoadDatabase(KernelState& state, std::string_view path);

void ClearDatabase(KernelState& state);

// The board as its file would hold it now, kept when a board is read or written, so that later the
// host can tell whether saving would change anything.
void KeepAsSaved(KernelState& state);
bool HasUnsavedChanges(const KernelState& state);

// Without its padding; nothing while no board is loaded.
std::optional<std::string> BoardName(const KernelState& state);

}  // namespace etchwork::host
