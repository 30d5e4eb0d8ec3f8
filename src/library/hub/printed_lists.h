// The lists on the printer. Both end in the main menu.
#pragma once

#include "library/hub/hub.h"

namespace etchwork::library::hub {

void PrintSymbolList(Hub& hub);
void PrintComponentList(Hub& hub);

}  // namespace etchwork::library::hub
