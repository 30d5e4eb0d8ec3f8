/*
 * Looks up, adds, renames and selects pages; the current and the previous selection are kept apart
 * from the page table.
 */
#include "host/board/page_store.h"

#include <utility>

#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr int kLongestName = 80;

}  // namespace

PageId PageStore::FindName(std::string_view name) const {
  const std::string wanted = TrimmedRight(name);
  for (const auto& [id, page] : pages_) {
    // Blanks at the end of either name are ignored, and the lowest id wins among equal names.
    if (TrimmedRight(page.name) == wanted) return id;
  }
  return {};
}

bool PageStore::Insert(Page page) {
  const PageId id = page.id;
  if (id.number() < 1 || id.number() > kLastPage) return false;
  page.name = FirstCharacters(page.name, kLongestName);
  return pages_.Insert(id, std::move(page)) != nullptr;
}

bool PageStore::Rename(PageId id, std::string_view name) {
  Page* page = Find(id);
  if (page) page->name = FirstCharacters(name, kLongestName);
  return page != nullptr;
}

bool PageStore::Select(PageId id) {
  const bool exists = Find(id) != nullptr;
  // Selecting the current page again leaves the previous one alone: after pages 1, 2 and 2 it is
  // still 1.
  if ((exists || id == kBoardPage) && id != current_) previous_ = std::exchange(current_, id);
  return exists;
}

}  // namespace etchwork::host
