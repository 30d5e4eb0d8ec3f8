// The three tests, over all the copper of one layer.
#pragma once

#include "check/check_parameters.h"
#include "check/check_records.h"

namespace etchwork::check {

// Pad to pad, trace to pad, trace to trace; within each, the pairs in the order of the files.
CheckReport CheckCopper(const LayerCopper& copper, const Clearances& clearances);

}  // namespace etchwork::check
