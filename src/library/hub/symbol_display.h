// The symbols of the library on view, one at a time. Each of these ends in the main menu.
#pragma once

#include "library/hub/hub.h"

namespace etchwork::library::hub {

void DisplayFromFirst(Hub& hub);
void DisplayByName(Hub& hub);

// Goes straight to the main menu when the library has no such symbol.
void DisplayFrom(Hub& hub, SymbolId symbol);

}  // namespace etchwork::library::hub
