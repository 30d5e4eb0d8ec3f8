// The board's name, which is that of page 1.
#pragma once

#include <optional>
#include <string>

#include "kernel/kernel.h"

namespace etchwork {

struct BoardName {
  std::string name;                     // "BACKUP" when there is no board.
  std::optional<BoardOutline> outline;  // None when there is no board.
};

BoardName ReadBoardName(Kernel& kernel);

// Up to its first blank; "BACKUP" when the page is missing or its name blank.
std::string GetFirstPageName(Kernel& kernel);

void CreateBackupPage(Kernel& kernel);

}  // namespace etchwork
