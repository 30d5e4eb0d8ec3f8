// The codes of SpoolerOp, and those of CallModule while the sort module is loaded.
#pragma once

namespace etchwork {

enum class SpoolerCode {
  kSpoolerStart = 0,
  kSpoolerPoll = 1,
  kSpoolerOp3 = 3,  // BeginDrain
};

enum class SortCode {
  kSortItems = 0,
  kGetItem = 1,
  kAddItem = 2,
  kSetItemValues = 3,
  kItemFileOp4 = 4,  // KeepItems
  kItemFileOp5 = 5,  // RecallItems
};

}  // namespace etchwork
