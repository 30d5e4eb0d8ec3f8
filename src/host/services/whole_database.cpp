#include "host/services/whole_database.h"

#include <utility>

#include "host/board/database_file.h"

namespace etchwork::host {

bool SaveDatabase(const KernelState& state, std::string_view path) {
  const std::optional<std::string> bytes = EncodeDatabase(state.database, state.slots);
  return bytes && state.files.ReplaceFile(path, *bytes);
}

bool LoadDatabase(KernelState& state, std::string_view path) {
  const Result<std::string> bytes = state.files.ReadFile(path);
  std::optional<DatabaseFile> file = bytes ? DecodeDatabase(*bytes) : std::nullopt;
  if (!file) return false;

  ClearDatabase(state);
  state.database = std::move(file->database);
  for (const SlotId id : kBoardSlots) {
    if (DataSlot* slot = file->slots.Find(id)) state.slots.Create(id) = std::move(*slot);
  }
  return true;
}

void ClearDatabase(KernelState& state) {
  state.database.Clear();
  for (const SlotId id : kBoardSlots) state.slots.Delete(id);
}

}  // namespace etchwork::host
