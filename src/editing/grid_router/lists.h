// The lists of a run: the nets still to route, the nets put off, and the nodes that failed.
#pragma once

#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {

// The lists that a run leaves for the next one.
inline constexpr SlotId kNetListSlot{3000};
inline constexpr SlotId kDeferredSlot{9005};
inline constexpr SlotId kFailedSlot{9007};

void BuildNetList(GridRouter& router);
void BuildFailedList(GridRouter& router);
void CountRoutedNodes(GridRouter& router);
void ShowRouteResult(GridRouter& router);
// Puts off a net of the net list, keeping its entry, unless it is put off already.
void DeferNet(GridRouter& router, const SlotElement& entry);
void TakeOutOfNetLists(GridRouter& router, NetId net);

}  // namespace etchwork::editing::grid_router
