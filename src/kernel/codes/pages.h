// The codes of PageOp. A numbered name is followed by that of its typed call.
#pragma once

namespace etchwork {

enum class PageCode {
  kCreatePage = 0,
  kFindPage = 20,
  kSetPageFlags = 30,
  kPageOp33 = 33,  // RenamePage
  kSelectPage = 35,
  kPageOp36 = 36,  // SetPageView
  kGetPageName = 51,
  kPageOp52 = 52,  // GetCurrentPage

  // No program uses these, and the kernel refuses them.
  kAddPageElement = 1,
  kDeletePage = 11,
  kNextPageId = 50,
  kNextPageElement = 53,
};

}  // namespace etchwork
