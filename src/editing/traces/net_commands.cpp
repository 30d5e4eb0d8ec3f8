// Showing, naming and splitting a net.

#include <string>

#include "editing/net_assignment.h"
#include "editing/traces/commands.h"
#include "editing/traces/net_picks.h"
#include "editing/traces/tracking.h"
#include "modules/component_changes.h"
#include "modules/integrity.h"
#include "platform/text.h"

namespace etchwork::editing::traces {
namespace {

// Splitting off a piece that is as good as the whole net takes a member out of its bus.
bool LeavesBus(const Net& net, const NetPiece& piece) {
  // A piece without pins leaves every node behind. In a net of 4 nodes such a piece doesn't leave
  // the bus even with all the traces; it becomes a new net instead.
  const bool leaves_all_nodes = net.node_count > 0 && piece.pins.empty();
  return (net.flags & kNetBusMember) != 0 && piece.has_all_traces && !leaves_all_nodes;
}

// Nothing when there is nothing to split.
std::optional<std::string> SplitQuestion(Kernel& kernel, const Net& net, const NetPiece& piece) {
  if (LeavesBus(net, piece)) {
    return "Disconnect from Bus " + kernel.GetNet(net.parent).value_or(Net{}).name;
  }
  if ((net.flags & kNetBusMember) == 0) {
    // The piece is the whole net and there is no bus to leave, so a split would change nothing.
    if (piece.has_all_traces && (net.node_count == 0 || piece.HasAllPinsOf(net)))
      return std::nullopt;
    // All nodes go with the piece and only traces stay behind, which the user is told before
    // agreeing.
    if (net.node_count > 0 && piece.HasAllPinsOf(net)) {
      return "All nodes in Sel. Part Discn. " + net.name;
    }
  }
  return "Disconnect from " + net.name;
}

// The net keeps its id, nodes and traces; only its tie to the bus is cut.
void LeaveBus(Kernel& kernel, NetId net) {
  kernel.SetNetFlags(net, ClearBits(kNetBusMember));
  kernel.SetNetParent(net, {});
  kernel.SetNetNumber(net, 0);
}

// Fails only when the new net can't be created, which is before anything has moved, so the caller
// has nothing to undo.
bool MoveToNewNet(Kernel& kernel, NetId net, const NetPiece& piece) {
  const auto part = CreateUnnamedNet(kernel);
  if (!part) return false;

  for (const PinId pin : piece.pins) {
    kernel.AddNetNode(*part, pin, kNodeConnected);
    // The index is looked up anew for each pin, since an earlier deletion may have shifted it.
    if (const auto node = kernel.FindNetNode(net, pin)) kernel.DeleteNetNode(net, node->index);
  }
  for (const TraceId trace : piece.traces) kernel.AttachTraceToNet(trace, *part);
  return true;
}

}  // namespace

void ShowNet(TraceEditor& editor, Point cursor) {
  const auto net = PickNet(editor, cursor);
  if (!net) return;

  // Not on the status line, which the command loop is about to rewrite.
  editor.dialogue.WarnMessage(DescribeNet(editor.kernel, net->id));
  LightNet(editor.kernel, net->id);
}

// Only a net without a given name passes. Everything typed is checked before the first change, so
// a refusal leaves the net as it was.
void NameNet(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  Dialogue& dialogue = editor.dialogue;
  const auto net = PickNet(editor, cursor);
  if (!net) return;
  if (IsNamed(*net))
    return dialogue.AlertMessage("Net " + net->name + " Already Named. Use RENAME");

  kernel.ShowStatusText("Rename Net ? - " + net->name);
  LightNet(kernel, net->id);
  // Trimmed first, so that a line of blanks counts as giving up.
  const std::string name = Trimmed(dialogue.PromptLine("New Net Name - ").text);
  if (name.empty()) return dialogue.CancelCommand();
  if (name.find('.') != std::string::npos) return dialogue.AlertMessage("Wrong Net Name -> . <-");
  // Net names have to stay unique, since nets are looked up by them.
  if (kernel.FindNet(name)) return dialogue.AlertMessage("Net " + name + " Already Exists");

  kernel.RenameNet(net->id, name);
  // The prefix alone makes a supply net: the flag follows from the name and is set in the same
  // step.
  kernel.SetNetFlags(net->id,
                     SetBits(kNetNamed | (name.starts_with(kSupplyNetPrefix) ? kNetSupply : 0)));
  NoteBoardChanged(kernel);
  dialogue.WarnMessage("COMPLETED");
}

void SplitNet(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  Dialogue& dialogue = editor.dialogue;
  const auto picked = PickPiece(editor, cursor);
  if (!picked) return;
  const Net& net = picked->net;
  const NetPiece& piece = picked->piece;
  if ((net.flags & kNetBus) != 0) return dialogue.AlertMessage("CAN'T SPLIT BUS");

  const auto question = SplitQuestion(kernel, net, piece);
  if (!question) return dialogue.AlertMessage("Net " + net.name + " Undivided");
  if (!Confirm(editor, *question, [&](Point) { LightPiece(kernel, piece); })) {
    return dialogue.CancelCommand();
  }

  // The same test that chose the question, so what is done matches what the user agreed to.
  if (LeavesBus(net, piece)) {
    LeaveBus(kernel, net.id);
  } else if (!MoveToNewNet(kernel, net.id, piece)) {
    return dialogue.AlertMessage(kMemoryLimit);
  }
  NoteBoardChanged(kernel);
  dialogue.WarnMessage("COMPLETED");
}

}  // namespace etchwork::editing::traces
