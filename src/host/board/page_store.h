// The pages of the database, and which of them is current.
#pragma once

#include <string_view>

#include "host/board/id_table.h"
#include "kernel/pages.h"

namespace etchwork::host {

class PageStore {
 public:
  static constexpr int kLastPage = 255;

  // All (id, page) pairs in ascending order.
  auto begin() const { return pages_.begin(); }
  auto end() const { return pages_.end(); }
  int size() const { return pages_.size(); }

  // The selection is not saved with a board, and does not count.
  bool operator==(const PageStore& other) const { return pages_ == other.pages_; }

  Page* Find(PageId id) { return pages_.Find(id); }
  const Page* Find(PageId id) const { return pages_.Find(id); }
  PageId FindName(std::string_view name) const;

  // False when its id is taken or out of range.
  bool Insert(Page page);
  bool Rename(PageId id, std::string_view name);

  // False for a missing page. The board's page becomes current even then.
  bool Select(PageId id);
  PageId current() const { return current_; }
  PageId previous() const { return previous_; }

 private:
  IdTable<PageId, Page> pages_;
  PageId current_ = kBoardPage;
  PageId previous_ = kBoardPage;
};

}  // namespace etchwork::host
