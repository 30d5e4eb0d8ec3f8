/*
 * Decides whether vias, pins, conductors and copper areas belong to the reference net, by
 * comparing the net the kernel finds for them with the given one.
 */
#include "postprocess/frame/reference_net.h"

namespace etchwork::postprocess {

void MarkReferenceVias(Kernel& kernel, NetId net) {
  // Comes before the test for a net, so that a run without one also clears the marks of an earlier
  // run.
  kernel.SetAllViaFlags(ClearBits(kViaMarked));
  if (!net) return;
  for (const Trace& trace : kernel.NetTraces(net)) {
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      if (point.anchor.IsVia()) kernel.SetViaFlags(point.anchor.Via(), SetBits(kViaMarked));
    }
  }
}

bool IsReferencePin(Kernel& kernel, NetId net, PinId pin) {
  if (!net) return false;
  const auto node = kernel.FindPadNet(pin);
  return node && node->net == net;
}

bool IsReferenceConductor(Kernel& kernel, NetId net, ComponentId component,
                          const SymbolElement& element) {
  // A negative link is a pin number with its sign changed: -3 stands for pin 3. Links of 0 and
  // above do not count as pins.
  return element.link < 0 && IsReferencePin(kernel, net, {component, -element.link});
}

bool IsReferencePlane(Kernel& kernel, NetId net, SymbolId copper_area) {
  const auto name = kernel.FindSymbolElement(copper_area, 0, kAttributeText, kNameTextLink);
  const auto own_net = kernel.FindNet(name ? name->text : "SPL0");
  return own_net && own_net->id == net;
}

}  // namespace etchwork::postprocess
