// The codes of MenuOp.
#pragma once

namespace etchwork {

enum class MenuCode {
  kCreateSlot = 0,
  kFindSlot = 1,
  kSlotOp2 = 2,  // FindSlotElementByC
  kSlotOp3 = 3,  // Has no caller, and is refused.
  kGetSlotElement = 5,
  kSlotOp6 = 6,  // SetSlotElement
  kSlotOp7 = 7,  // DeleteSlotElement
  kDeleteSlot = 8,
  kPutSlotElement = 9,
  kSlotOp12 = 12,  // FindSlotElement
  kSlotOp13 = 13,  // Has no caller, and is refused.
  kSetCellText = 17,
  kGetCellText = 18,
  kDropMenuSet = 19,
  kMenuOp20 = 20,  // DefineMenuItem, SetMenuParent
  kGetMenuCell = 21,
  kMenuOp22 = 22,  // SetMenuItemState
  kRedrawMenuItem = 23,
  kDefineHotField = 25,  // Also ClearHotFields.
  kEnableHotField = 26,
  kPollHotField = 28,
  kDefineHotFieldMarked = 29,
  kFindFile = 30,
  kMenuOp31 = 31,  // OpenMenu, CloseMenu
  kSetMenuItemText = 32,
  kGetMenuItemText = 33,
  kShowStatusText = 34,
  kMenuOp35 = 35,  // RepaintMenu
  kSelectMenuItem = 36,
  kMenuOp37 = 37,  // CheckMenuItem
  kMenuOp38 = 38,  // JumpToMenu
  kLoadMenuPart = 39,
  kGetLayerShown = 40,
  kSetLayerShown = 41,
  kMenuOp42 = 42,  // RefreshLayerMenu
  kSetLayerColour = 43,
  kSetCurrentHotField = 44,
};

// The second argument of MenuOp31. Any other value closes too.
enum class MenuMove { kOpen = 0, kClose = 1 };

// The first argument of FindFile.
enum class FileSearch { kFirst = 0, kNext = 1 };

// As the length of hot field 0, it removes all fields.
inline constexpr int kAllHotFields = 208;

}  // namespace etchwork
