// The menus of the stringer router, in the set of the board editor.
#pragma once

namespace etchwork::editing::stringers {

inline constexpr int kStringersMenu = 76;
inline constexpr int kSettingsMenu = 77;

// Of the stringers menu.
inline constexpr int kLeaveItem = 1;
inline constexpr int kReferenceNetLabel = 15;

// Of the width menu, whose other items are the widths.
inline constexpr int kCloseWidthsItem = 1;

}  // namespace etchwork::editing::stringers
