// Programs keep the settings of a job with the board, as reals in the values of a component.
#pragma once

#include <optional>

#include "kernel/components.h"

namespace etchwork {

// Positions count from 1. Nothing when the component has no such value.
std::optional<float> ReadComponentReal(ComponentCalls& kernel, ComponentId component, int position);

// The first adds a value, the second replaces one. Both fail for a number beyond the format.
bool WriteComponentReal(ComponentCalls& kernel, ComponentId component, double value,
                        int position = kAppend);
bool ReplaceComponentReal(ComponentCalls& kernel, ComponentId component, int position,
                          double value);

}  // namespace etchwork
