// NAVISKET routes the open connections of the board on a grid of 50-mil cells, through the maze
// router module, and optimises the routed traces.
//
//   navisket        start, command table, settings menus
//   grid_router     the state that the commands share; menus, settings: its numbers and choices
//   commands        the commands of the menus, each in its own file:
//     route_nets      route all: modes, layer pairs, nets, and the searches of one connection
//     memory_route    the pins in one row or column, routed first
//     new_net         the one-net command
//     optimise        the three passes over the routed traces
//     route_window    the window that confines the grid
//   lists           the net list, the nets put off, the failed nodes, the counts
//   grid_preparation  the grid before a search: pins, vias, outline, traces
//   closures, copper  the sizes the cells do not show: copper that other nets keep clear of
//   path            a found path into the points of a trace, and the trace into the grid
//
// The grid itself lives in the routing module, reached only through RoutingGridCalls.
#pragma once

#include "kernel/machine.h"

namespace etchwork {

void RunNavisket(Machine& machine);

}  // namespace etchwork
