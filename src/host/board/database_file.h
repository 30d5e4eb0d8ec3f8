// The ".FLA" file, which holds a whole database and the board's slots:
//
//   "MARKDB"
//   "I" and the low byte of the integrity word, or two zeros
//   the version, a word
//   the records (database_records.h)
//   the CRC-32 of the version and the records, low byte first
//
// The two integrity bytes are overwritten in place by back annotation, so no check covers them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/board/database.h"
#include "host/board/slot_store.h"

namespace etchwork::host {

struct DatabaseFile {
  Database database;
  SlotStore slots;  // The board's only.
};

// Nothing when the database holds a value that could not be read back.
std::optional<std::string> EncodeDatabase(const Database& database, const SlotStore& slots);

// Nothing for a file that is cut, altered, foreign or of another version.
std::optional<DatabaseFile> DecodeDatabase(std::string_view bytes);

}  // namespace etchwork::host
