// Turns the staircase that the search found into a track that a designer would draw.
#pragma once

#include "router/search/found_trace.h"

namespace etchwork::router {

// Straightens every Z whose two parallel legs can be made one.
FoundTrace CompressPath(const FoundTrace& trace, const TrackRoom& room);

// Saves vias at the ends, squeezes a thin track if asked to, and cuts the right angles as deeply as
// there is room. The marks of the wave must still be in the field.
FoundTrace SmoothOutTrace(FoundTrace trace, const TrackRoom& room, bool squeeze);

}  // namespace etchwork::router
