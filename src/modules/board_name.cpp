/*
 * Reads the board's name from its page, with a fixed name to fall back on.
 */
#include "modules/board_name.h"

#include "platform/text.h"

namespace etchwork {

BoardName ReadBoardName(Kernel& kernel) {
  const auto page = kernel.GetPageName(kBoardPage);
  const auto outline = kernel.GetBoardOutline();
  // A page without an outline counts as no board here, while GetFirstPageName looks at the page
  // alone.
  if (!page || !outline) return {std::string(kUnnamedBoard)};
  return {page->name, outline};
}

std::string GetFirstPageName(Kernel& kernel) {
  const auto page = kernel.GetPageName(kBoardPage);
  if (!page || IsBlank(page->name)) return std::string(kUnnamedBoard);
  return CutAtBlank(page->name);
}

void CreateBackupPage(Kernel& kernel) { kernel.CreatePage(kBoardPage, kUnnamedBoard); }

}  // namespace etchwork
