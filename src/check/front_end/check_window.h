// The rectangle to which a check can be restricted: showing it, and placing it with the cursor.
#pragma once

#include "check/front_end/checker.h"

namespace etchwork::check {

// If the window is on. A redraw of the screen takes its outline away.
void DrawWindow(Checker& checker);

// These switch it on and off. A window without a size stays off, and the user is told.
void ShowWindow(Checker& checker);
void HideWindow(Checker& checker);

// Commands.
void SwitchWindowOn(Checker& checker);
void SwitchWindowOff(Checker& checker);
void EditCheckWindow(Checker& checker);

inline constexpr int kWindowSwitchMenu = 39;

// Of that menu, and of the menus of the three tests.
inline constexpr int kSwitchOnItem = 13;
inline constexpr int kSwitchOffItem = 11;

}  // namespace etchwork::check
