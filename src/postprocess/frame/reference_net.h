// In an airgap plot one net, the reference net, stays joined to the plane around it. These find out
// what belongs to it. With no net given, nothing does.
#pragma once

#include "kernel/kernel.h"

namespace etchwork::postprocess {

// Gives its vias the flag kViaMarked, and takes it from all others.
void MarkReferenceVias(Kernel& kernel, NetId net);

bool IsReferencePin(Kernel& kernel, NetId net, PinId pin);

// Of a component's symbol: it belongs to the net when it is linked to a pin that does.
bool IsReferenceConductor(Kernel& kernel, NetId net, ComponentId component,
                          const SymbolElement& element);

// A copper area that names no net belongs to "SPL0".
bool IsReferencePlane(Kernel& kernel, NetId net, SymbolId copper_area);

}  // namespace etchwork::postprocess
