// The menus of the three tests, each with a switch and a clearance.
#pragma once

#include "check/front_end/checker.h"

namespace etchwork::check {

inline constexpr int kPadPadMenu = 36;
inline constexpr int kTraceTraceMenu = 37;
inline constexpr int kTracePadMenu = 38;
inline constexpr int kClearanceItem = 9;

void ShowTestMenus(Checker& checker);

// Commands, for events of those menus.
void EnterClearance(Checker& checker, const Event& event);
void SwitchTest(Checker& checker, const Event& event);

}  // namespace etchwork::check
