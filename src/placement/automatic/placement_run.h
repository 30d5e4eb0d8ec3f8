// One run of an automatic placer: the components are placed one after another, each time the one
// that shares most nets with those before it.
#pragma once

#include "placement/automatic/method.h"
#include "placement/console.h"
#include "placement/placer_files.h"

namespace etchwork::placement {

// Shows its progress, and at the end how it went. A key stops it.
void RunPlacement(Console& console, HandOver job, const Method& method);

}  // namespace etchwork::placement
