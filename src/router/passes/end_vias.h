// The second half of via reduction. A branch that ends with a via on another branch, its carrier,
// does without that via by running on beneath the carrier to the nearest via or through pad.
#pragma once

#include "router/field/routing_field.h"
#include "router/tables/net_record.h"

namespace etchwork::router {

// The net must be lifted, and may grow by `spare_points`. Says whether any via had such a way.
bool ReduceEndVias(const RoutingField& field, NetRecord& net, int spare_points);

}  // namespace etchwork::router
