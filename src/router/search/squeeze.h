// Squeeze: a thin track that runs one free cell away from another is pushed against it, so that
// the cell is not lost to later tracks.
#pragma once

#include "router/search/found_trace.h"

namespace etchwork::router {

// For a track without a clearance band. A leg moves only if all that comes of it is free.
FoundTrace SqueezeTrace(FoundTrace trace, const TrackRoom& room);

}  // namespace etchwork::router
