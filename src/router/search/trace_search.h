// The way back from the targets that a wave has reached: depth first along falling labels, with a
// price on every bend, via and step against the layer's direction.
#pragma once

#include <optional>
#include <span>

#include "router/search/found_trace.h"
#include "router/search/route_parameters.h"

namespace etchwork::router {

// Takes the first complete walk from each target, and gives the cheapest; of equals, the earliest.
std::optional<FoundTrace> TraceSearch(const RoutingField& field, std::span<const Place> targets,
                                      const RouteParameters& parameters);

}  // namespace etchwork::router
