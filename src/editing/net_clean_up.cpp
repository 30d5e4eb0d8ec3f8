/*
 * Tidies a net's traces, marks its nodes anew by whether a trace is found at their pins, and then
 * prunes an unnamed net by those marks.
 */
#include "editing/net_clean_up.h"

#include "editing/net_assignment.h"

namespace etchwork::editing {

void CleanUpNet(Kernel& kernel, NetId net) {
  const auto record = kernel.GetNet(net);
  if (!record) return;

  CleanUpKeepingNodes(kernel, net);
  if (IsNamed(*record)) return;

  if (!kernel.FirstNetTrace(net)) {
    kernel.DeleteNet(net);
    return;
  }
  // The search starts afresh after each deletion, so no node index outlives a change.
  while (const auto node = kernel.FindMarkedNode(net, WithoutBits(kNodeConnected))) {
    kernel.DeleteNetNode(net, node->index);
  }
}

void CleanUpKeepingNodes(Kernel& kernel, NetId net) {
  kernel.TidyNetTraces(net);
  const bool has_traces = kernel.FirstNetTrace(net).has_value();
  for (const NetNode& node : kernel.NetNodes(net)) {
    const bool connected = has_traces && kernel.FindTraceAt(Anchor::On(node.pin));
    kernel.SetNodeMarks(net, node.index, SetBitsIf(connected, kNodeConnected));
  }
}

}  // namespace etchwork::editing
