// Replacing the traces of a net by straight ones from pin to pin, along its shortest tree.

#include <string>
#include <vector>

#include "editing/net_clean_up.h"
#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/net_picks.h"
#include "editing/traces/trace_changes.h"
#include "editing/traces/tracking.h"
#include "modules/integrity.h"

namespace etchwork::editing::traces {
namespace {

void DeleteNetTraces(Kernel& kernel, NetId net) {
  for (const Trace& trace : kernel.NetTraces(net)) {
    // The vias are listed while the trace still exists, and tested for use once it is gone.
    const std::vector<ViaId> vias = ViasOf(kernel, trace.id);
    kernel.DeleteTrace(trace.id);
    DeleteUnusedVias(kernel, vias);
  }
}

// Gives the reason when it had to stop.
std::optional<std::string_view> JoinPins(Kernel& kernel, NetId net, SegmentStyle style) {
  // When no tree is begun, no reason is given, and the caller takes that as success.
  if (!kernel.BeginNetTree(net)) return std::nullopt;
  while (const auto connection = kernel.NextTreeConnection()) {
    const PinId from = kernel.GetNetNode(net, connection->added.index)->pin;
    const PinId to = kernel.GetNetNode(net, connection->in_tree.index)->pin;
    // The trace is a single segment on one layer, without vias, so both pins need a pad on that
    // layer.
    if (!HasPadOn(kernel, from, style.layer) || !HasPadOn(kernel, to, style.layer)) {
      return "Pad UNDEFINED on this side !!";
    }

    const auto trace = kernel.CreateTrace();
    if (!trace) return kMemoryLimit;
    kernel.AttachTraceToNet(*trace, net);
    kernel.AddTracePoint(*trace, Anchor::On(from), style.layer, style.width);
    kernel.AddTracePoint(*trace, Anchor::On(to), style.layer, style.width);
  }
  return std::nullopt;
}

std::optional<std::string_view> Reconnect(TraceEditor& editor, NetId net) {
  Kernel& kernel = editor.kernel;
  editor.dialogue.ShowMessage("Wait!");
  // The traces go first and the stray nodes after them. The nodes are searched for anew after each
  // deletion, so an index is never used once another node has gone.
  DeleteNetTraces(kernel, net);
  while (const auto stray = kernel.FindStrayNode(net)) kernel.DeleteNetNode(net, stray->index);

  const auto failure = JoinPins(kernel, net, editor.settings.Style());
  // Runs after a failure too, because the old traces are gone by then and the board has changed in
  // either case.
  CleanUpKeepingNodes(kernel, net);
  NoteBoardChanged(kernel);
  return failure;
}

void Report(Dialogue& dialogue, std::optional<std::string_view> failure) {
  if (failure) return dialogue.AlertMessage(*failure);
  dialogue.WarnMessage("COMPLETED");
}

}  // namespace

void ReconnectNet(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto net = PickNet(editor, cursor);
  if (!net) return;

  // The wording depends on whether the net has traces, so the user learns beforehand that they
  // would be lost.
  const std::string question = kernel.FirstNetTrace(net->id)
                                   ? "Delete PREROUTED TRACES in " + net->name + " ?"
                                   : "Reconnect net " + net->name;
  if (!Confirm(editor, question, [&](Point) { LightNet(kernel, net->id); })) {
    return editor.dialogue.CancelCommand();
  }
  Report(editor.dialogue, Reconnect(editor, net->id));
}

void ReconnectAllNets(TraceEditor& editor) {
  Kernel& kernel = editor.kernel;
  // A no does not cancel here. It limits the run to nets that have no traces yet.
  const bool deletes_traces = Confirm(editor, "Delete PREROUTED TRACES ?");
  kernel.ShowStatusText("<F10> to CANCEL");

  std::optional<std::string_view> last_failure;
  for (const Net& net : kernel.Nets(WithoutBits(kNetBus))) {
    // The key is looked at once before each net. Nets that are already done stay reconnected.
    if (kernel.TakeFunctionKey() == kF10) return editor.dialogue.CancelCommand();
    if (!deletes_traces && kernel.FirstNetTrace(net.id)) continue;
    // A net that fails does not stop the others. Only the last reason is kept for the report at
    // the end.
    if (const auto failure = Reconnect(editor, net.id)) last_failure = failure;
  }
  Report(editor.dialogue, last_failure);
}

}  // namespace etchwork::editing::traces
