// Finding and writing the stringer of one pad.
#pragma once

#include "editing/stringers/hindrances.h"

namespace etchwork::editing::stringers {

enum class StringerOutcome { kRouted, kBlocked, kNoMemory };

// Tries every direction and length in turn and writes the first stringer that is clear, attached
// to the net. The layers shown are left as the search needs them: the caller restores them.
StringerOutcome RouteStringer(StringerRouter& router, const StringerPad& pad, const Net& net,
                              const StringerLimits& limits);

}  // namespace etchwork::editing::stringers
