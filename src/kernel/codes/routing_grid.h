// The codes of CallModule while the maze router is loaded.
#pragma once

namespace etchwork {

enum class RouteCode {
  kNewGrid = 0,
  kKeepCellBits = 1,
  kMarkCell = 2,
  kGetCell = 3,
  kUnmarkCell = 4,
  kMovePen = 5,
  kModuleFunction6 = 6,    // MarkLine
  kModuleFunction7 = 7,    // ChooseTarget
  kModuleFunction8 = 8,    // FindPath
  kModuleFunction9 = 9,    // NextCorner
  kModuleFunction10 = 10,  // MustKeepLayer
  kModuleFunction20 = 20,  // TestGridSize
  kModuleFunction21 = 21,  // IsViaNeeded
  kModuleFunction22 = 22,  // MarkPad
  kModuleFunction23 = 23,  // CloseCell
  kModuleFunction24 = 24,  // RouteForNet
  kModuleFunction30 = 30,  // FindMemoryPath
};

// ChooseTarget's and FindMemoryPath's answer when there is nothing to go to.
inline constexpr int kNoRoute = 2;

}  // namespace etchwork
