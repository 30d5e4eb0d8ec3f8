// What the menu programs say with the speaker.
#pragma once

#include "platform/speaker.h"

namespace etchwork {

inline constexpr Sound kWarningTone{37, kClockTick};  // Also with a prompt.
inline constexpr Sound kRefusalTone{1000, kClockTick};
inline constexpr Sound kHotFieldClick{50, kClockTick};
inline constexpr Sound kMissingModuleTone{2000, 2 * kClockTick};

// A keystroke that nobody asked for was thrown away.
inline constexpr Sound kStrayKeyClick{100, kClockTick};
inline constexpr Sound kLongStrayKeyClick{200, 2 * kClockTick};

// A function key was pressed.
inline constexpr Sound kKeyClick{38, kClockTick};
inline constexpr Sound kLongKeyClick{38, 2 * kClockTick};
inline constexpr Sound kHighKeyClick{58, kClockTick};
inline constexpr Sound kLongHighKeyClick{58, 2 * kClockTick};

}  // namespace etchwork
