// The menus of the trace editor, in the set of the board editor.
#pragma once

namespace etchwork::editing::traces {

inline constexpr int kTracesMenu = 80;
inline constexpr int kReconnectMenu = 84;
inline constexpr int kNetsMenu = 86;
inline constexpr int kChangeMenu = 88;

// The drawing settings.
inline constexpr int kSquareMenu = 57;
inline constexpr int kPinsOnlyMenu = 58;
inline constexpr int kRoundingMenu = 59;

// Shown during a command.
inline constexpr int kNetTestMenu = 10;
inline constexpr int kConfirmMenu = 45;
inline constexpr int kMoveViaMenu = 46;
inline constexpr int kViaDefaultsMenu = 49;
inline constexpr int kDrawMenu = 81;
inline constexpr int kMovePointMenu = 82;
inline constexpr int kMoveSegmentMenu = 83;
inline constexpr int kSelectMenu = 85;
inline constexpr int kCopyMenu = 87;

inline constexpr int kLeaveItem = 1;

}  // namespace etchwork::editing::traces
