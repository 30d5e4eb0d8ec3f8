// Smoothing: drops needless points, cuts corners and slides the legs between two corners, in steps
// of one cell and as far as there is room. Ends, vias, pins and junctions stay where they are.
#pragma once

#include "router/field/routing_field.h"
#include "router/tables/net_record.h"

namespace etchwork::router {

// The net must be lifted, and may grow by `spare_points`. Says whether anything has changed.
bool SmoothBranches(const RoutingField& field, NetRecord& net, int spare_points);

}  // namespace etchwork::router
