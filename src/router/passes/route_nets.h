// The main passes: route, un-route, and the one after the other.
#pragma once

#include "router/passes/job.h"

namespace etchwork::router {

// Each works on the selected nets. A key stops the routing before the next connection.
void RouteNets(Job& job);
void ReRouteNets(Job& job);
bool UnrouteNets(Job& job);

// For one net: without the pre-routers, and no key stops it. Each says whether it ran to its end;
// if not, the user has been told why.
bool RouteNet(Job& job, NetRecord& net);
bool UnrouteNet(Job& job, NetRecord& net);

}  // namespace etchwork::router
