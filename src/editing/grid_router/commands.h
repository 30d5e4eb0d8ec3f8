// The commands of the grid router's menus, each in its own file.
#pragma once

#include "editing/grid_router/grid_router.h"

namespace etchwork::editing::grid_router {

// route_nets.cpp
void RouteAll(GridRouter& router, bool stop_at_failure);

// new_net.cpp
void RouteNewNet(GridRouter& router);
void RouteOneNet(GridRouter& router, NetId net);

// optimise.cpp
void OptimiseTraces(GridRouter& router);

// route_window.cpp
void DefineRouteWindow(GridRouter& router);
void ShowRouteWindow(GridRouter& router);

// navisket.cpp: a pick in one of the settings menus. False when the event is not one.
bool TakeSetting(GridRouter& router, const Event& event);

}  // namespace etchwork::editing::grid_router
