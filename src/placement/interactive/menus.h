// The menus of the interactive placer's set.
#pragma once

namespace etchwork::placement {

inline constexpr int kFixMenu = 1;
inline constexpr int kMoveMenu = 2;
inline constexpr int kPointMenu = 3;
inline constexpr int kClearanceMenu = 5;
inline constexpr int kSnapStepMenu = 6;
inline constexpr int kGridChoiceMenu = 10;
inline constexpr int kCursorGridMenu = 51;
inline constexpr int kSnapMoveMenu = 60;
inline constexpr int kSnapGridMenu = 61;
inline constexpr int kSnapDragMenu = 62;
inline constexpr int kSnapRotationMenu = 63;
inline constexpr int kAutoGridMenu = 64;
inline constexpr int kReferenceMenu = 65;
inline constexpr int kOriginMenu = 66;
inline constexpr int kArrangementMenu = 67;
inline constexpr int kOriginPointMenu = 68;
inline constexpr int kPitchMenu = 70;

// Each of these is the first of a row, with a menu for every grid or orientation group.
inline constexpr int kFirstGridMenu = 11;
inline constexpr int kFirstGridPrefixMenu = 15;
inline constexpr int kFirstOrientationMenu = 21;
inline constexpr int kFirstRotationMenu = 31;

}  // namespace etchwork::placement
