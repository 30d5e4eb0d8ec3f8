// The dialogue about a new point: where it may land, and what that means for the nets.
#pragma once

#include <optional>

#include "editing/net_assignment.h"
#include "editing/traces/landing.h"
#include "editing/traces/tracking.h"

namespace etchwork::editing::traces {

// Nothing when the point is refused; the user has then been told why. The net that is found there
// and a pin become part of `nets`. `rubber` goes on following the cursor during a question.
std::optional<Landing> LandPoint(TraceEditor& editor, NetAssignment& nets, Point cursor,
                                 Layer layer, const Follower& rubber = {});

// The same for the selected points of an existing trace, which are then fastened there. The trace
// may be in another net afterwards.
std::optional<Landing> DropSelectedPoints(TraceEditor& editor, TraceId trace, Point cursor,
                                          Layer layer);

}  // namespace etchwork::editing::traces
