// The frame of both automatic placers: a menu from which one run can be started.
#pragma once

#include <string_view>

#include "placement/automatic/method.h"
#include "placement/console.h"

namespace etchwork::placement {

// Ends the program if its menu set is missing.
void OpenAutoPlacer(Console& console, std::string_view menu_set);

// Reads the hand-over file and serves the menu. Returns when it is time to go back to the
// interactive placer.
void AutoPlacerMain(Console& console, FileSystem& files, std::string_view hand_over_path,
                    const Method& method);

}  // namespace etchwork::placement
