// The codes of SymbolOp. A numbered name is followed by that of its typed call.
#pragma once

namespace etchwork {

enum class SymbolCode {
  kCreateSymbol = 0,
  kAddSymbolPad = 1,
  kAddSymbolElement = 2,
  kSymbolOp3 = 3,  // AddSymbolEntry
  kSymbolOp4 = 4,  // AppendLastElement
  kSaveDatabase = 8,
  kSymbolOp9 = 9,    // SaveSymbolFile
  kSymbolOp10 = 10,  // GetLibraryUsage
  kDeleteSymbol = 11,
  kSymbolOp12 = 12,  // DeleteSymbolPad
  kDeleteSymbolElement = 13,
  kSymbolOp14 = 14,  // CountLibraryWidths
  kSymbolOp16 = 16,  // AddSymbolWidths
  kClearDatabase = 19,
  kFindSymbol = 20,
  kSymbolOp22 = 22,  // NextFlaggedElement
  kFindSymbolElement = 23,
  kSymbolOp24 = 24,  // PickSymbolPad
  kSymbolOp25 = 25,  // PickUnplacedElement
  kSymbolOp26 = 26,  // NewLinkNumber
  kSymbolOp28 = 28,  // PickPlacedElement
  kSetSymbolFlags = 30,
  kSymbolOp31 = 31,  // RenumberSymbol
  kSymbolOp32 = 32,  // RenameSymbol
  kSymbolOp33 = 33,  // SetPadValues
  kSymbolOp34 = 34,  // SetEntryName
  kSymbolOp35 = 35,  // SetElementFlags
  kSymbolOp36 = 36,  // SetElementLink
  kSymbolOp37 = 37,  // SetElementStyle
  kSymbolOp38 = 38,  // SetAllSymbolFlags
  kSymbolOp39 = 39,  // SetAllElementFlags
  kSymbolOp40 = 40,  // DrawSymbolPads
  kSymbolOp41 = 41,  // DrawSymbolPad
  kSymbolOp42 = 42,  // DrawSymbolElements
  kDrawSymbolElement = 43,
  kNextSymbolId = 50,
  kGetSymbol = 51,
  kGetSymbolEntry = 52,
  kNextSymbolElement = 53,
  kSymbolOp54 = 54,  // NextPlacedElement
  kSymbolOp55 = 55,  // GetLastPadShape
  kSymbolOp56 = 56,  // SetPadShape
  kSymbolOp59 = 59,  // LoadSymbolFile
  kSymbolOp60 = 60,  // MoveSymbolPad
  kSymbolOp61 = 61,  // SetElementGeometry
  kSymbolOp62 = 62,  // GetPadBox
  kSymbolOp63 = 63,  // GetElementBox
};

}  // namespace etchwork
