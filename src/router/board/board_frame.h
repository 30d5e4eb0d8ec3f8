// The board's outline as a fence in the routing field.
#pragma once

#include "router/field/routing_field.h"
#include "router/screens/console.h"

namespace etchwork::router {

// Paints the box around the outline and, unless it has an edge at an odd angle, the outline itself.
void PaintBoardFrame(Console& console, RoutingField& field);

}  // namespace etchwork::router
