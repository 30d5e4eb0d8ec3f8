// Replaces the board database by the contents of an ASCII board database.
#pragma once

#include <string>

#include "kernel/kernel.h"
#include "platform/text_reader.h"

namespace etchwork::exchange {

// The older two forms give widths as codes into the table of trace widths.
enum class FileForm { kL3, kL2, kL };

struct LoadOutcome {
  enum class Status {
    kLoaded,
    kCutShort,  // The file has no end record. What was read stays.
    kRefused,   // The database is empty but for page 1.
    kOverflow,  // Likewise, because of a number beyond 16 bits.
  };

  Status status = Status::kLoaded;
  std::string message;  // For the user, after a success too.
  int line = 0;         // The last that was read.
  FileForm form = FileForm::kL3;
};

LoadOutcome ReadAsciiDatabase(Kernel& kernel, TextReader& file);

}  // namespace etchwork::exchange
