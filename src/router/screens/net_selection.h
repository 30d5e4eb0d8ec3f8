// Which nets the passes work on. The board keeps the choice in a flag of each net.
#pragma once

#include <bitset>

#include "kernel/name_list.h"
#include "router/screens/console.h"
#include "router/tables/tables.h"

namespace etchwork::router {

// A bit for each id that a net can have.
using NetSet = std::bitset<kGreatestWord + 1>;

NetSet NetsWithFlag(Kernel& kernel, int flag);
void ApplyNetSelection(Kernel& kernel, Tables& tables, const NetSet& selected);

// Lists the board's nets on the text screen, for the user to change the set. The list's sort module
// must be loaded.
void ChooseNets(Console& console, NameList& list, NameList::PageSwitches switches, NetSet& nets);

// The same for the selection itself.
void NetsList(Console& console, Tables& tables);

}  // namespace etchwork::router
