// Fetches the devices and symbols that a wirelist needs from the libraries.
#pragma once

#include "exchange/wirelist/wirelist_file.h"
#include "modules/frame.h"

namespace etchwork::exchange::wirelist {

// Lists what it cannot find, and lets the user name other directories or go on without.
void LoadMissingParts(Frame& frame, const Wirelist& wirelist);

}  // namespace etchwork::exchange::wirelist
