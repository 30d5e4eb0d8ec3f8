/*
 * Writes, replaces and empties the whole board, and keeps its encoded bytes in saved_board as the
 * measure for later changes. HasUnsavedChanges encodes the board again and compares the two.
 * Saving, loading and clearing also raise board_changes when they alter that state.
 */
#include "host/services/whole_database.h"

#include <utility>

#include "host/board/database_file.h"
#include "platform/text.h"

namespace etchwork::host {

bool SaveDatabase(KernelState& state, std::string_view path) {
  std::optional<std::string> bytes = EncodeDatabase(state.database, state.slots);
  if (!bytes || !state.files.ReplaceFile(path, *bytes)) return false;
  state.saved_board = std::move(bytes);
  ++state.board_changes;
  return true;
}

bool LoadDatabase(KernelState& state, std::string_view path) {
  const Result<std::string> bytes = state.files.ReadFile(path);
  std::optional<DatabaseFile> file = bytes ? DecodeDatabase(*bytes) : std::nullopt;
  if (!file) return false;

  // Nothing is cleared until the file has been read and decoded, so a failure leaves the old board
  // in place.
  ClearDatabase(state);
  state.database = std::move(file->database);
  for (const SlotId id : kBoardSlots) {
    if (DataSlot* slot = file->slots.Find(id)) state.slots.Create(id) = std::move(*slot);
  }
  KeepAsSaved(state);
  return true;
}

void ClearDatabase(KernelState& state) {
  ++state.board_changes;
  state.database.Clear();
  for (const SlotId id : kBoardSlots) state.slots.Delete(id);
}

void KeepAsSaved(KernelState& state) {
  ++state.board_changes;
  // Encoded afresh, not taken from the file's bytes, so that HasUnsavedChanges compares two
  // results of the same encoder.
  state.saved_board = EncodeDatabase(state.database, state.slots);
}

// A board that could not be written, or was never read or written, counts as changed.
bool HasUnsavedChanges(const KernelState& state) {
  return !state.saved_board || EncodeDatabase(state.database, state.slots) != state.saved_board;
}

std::optional<std::string> BoardName(const KernelState& state) {
  const StoredTrace* outline = state.database.traces.Find(OutlineOf(kBoardPage));
  const Page* page = state.database.pages.Find(kBoardPage);
  if (!outline || outline->PointCount() == 0 || !page) return std::nullopt;
  return TrimmedRight(page->name);
}

}  // namespace etchwork::host
