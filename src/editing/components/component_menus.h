// The menus of the component editor, in the set of the board editor.
#pragma once

#include "kernel/menus.h"

namespace etchwork::editing::components {

inline constexpr int kComponentsMenu = 70;
inline constexpr int kPlaceMenu = 71;
inline constexpr int kChangeMenu = 72;
inline constexpr int kNamesMenu = 73;
inline constexpr int kSwapMenu = 74;
inline constexpr int kRenameMenu = 75;
inline constexpr int kRenumberMenu = 26;

// Shown during a command.
inline constexpr int kDeleteMenu = 9;
inline constexpr int kNameSizeMenu = 14;
inline constexpr int kMoveMenu = 40;
inline constexpr int kMoveNameMenu = 41;
inline constexpr int kSelectMenu = 42;
inline constexpr int kPadDataMenu = 43;
inline constexpr int kPinDataMenu = 44;

inline constexpr int kLeaveItem = 1;

// The items of the settings. Each has its value shown below it.
inline constexpr MenuItem kReferenceItem{kPlaceMenu, 14};
inline constexpr MenuItem kPrefixItem{kPlaceMenu, 12};
inline constexpr MenuItem kStartNumberItem{kPlaceMenu, 10};
inline constexpr MenuItem kRepeatItem{kPlaceMenu, 8};
inline constexpr MenuItem kChangeReferenceItem{kChangeMenu, 12};
inline constexpr MenuItem kChangePrefixItem{kChangeMenu, 10};
inline constexpr int kSymbolDirectoryItem = 5;  // These two are in both menus.
inline constexpr int kDeviceDirectoryItem = 3;

inline constexpr MenuItem kSourcePrefixItem{kRenameMenu, 12};
inline constexpr MenuItem kSourceStartItem{kRenameMenu, 10};
inline constexpr MenuItem kSourceEndItem{kRenameMenu, 8};
inline constexpr MenuItem kTargetPrefixItem{kRenameMenu, 5};
inline constexpr MenuItem kTargetStartItem{kRenameMenu, 3};

inline constexpr MenuItem kRenumberPrefixItem{kRenumberMenu, 13};
inline constexpr MenuItem kRenumberStartItem{kRenumberMenu, 11};
inline constexpr MenuItem kCornerItem{kRenumberMenu, 9};
inline constexpr MenuItem kOrderItem{kRenumberMenu, 7};
inline constexpr MenuItem kReferencePointItem{kRenumberMenu, 5};
inline constexpr MenuItem kStepItem{kRenumberMenu, 3};

}  // namespace etchwork::editing::components
