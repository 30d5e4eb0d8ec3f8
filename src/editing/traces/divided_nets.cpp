// Testing whether the traces of a net hang together and reach all its pins.

#include <string>

#include "editing/traces/commands.h"
#include "editing/traces/net_picks.h"
#include "editing/traces/tracking.h"
#include "modules/integrity.h"

namespace etchwork::editing::traces {
namespace {

// What TestAllNets does after marking a divided net: show it and end, or test the rest.
enum class AtDividedNet { kStop, kGoOn };

// Narrows the display to one net, lights the piece until the user reacts, then widens the display
// again. The piece may be the whole net or a part, and only the message differs.
void ShowTestResult(TraceEditor& editor, const Net& net, const NetPiece& piece) {
  Kernel& kernel = editor.kernel;
  const std::string verdict = piece.IsAllOf(net) ? "Net " + net.name + " Undivided"
                                                 : "This Part of Net " + net.name + " Unconnected";
  editor.dialogue.WarnMessage(verdict + " >>> HIT to Continue");
  // The flag is cleared on all nets before it is set on this one; a net left chosen from earlier
  // would be displayed too.
  kernel.SetAllNetFlags(ClearBits(kNetChosen | kNetEdited));
  kernel.SetNetFlags(net.id, SetBits(kNetChosen));
  kernel.SetParameter(kParamNetDisplaySet, kNetChosen);

  const auto show = [&](Point) { LightPiece(kernel, piece); };
  // The input itself is dropped, since every way of ending the display leads to the same clean-up
  // below.
  TrackCursor(editor, {.menu = kNetTestMenu, .follow = show, .takes_keys = true});

  kernel.SetNetFlags(net.id, ClearBits(kNetChosen));
  kernel.SetParameter(kParamNetDisplaySet, kNetShown);
  kernel.SetParameter(kParamBoardChanged, 0);
  editor.dialogue.WarnMessage("COMPLETED");
}

// The first connected node turns red, or else the first of all.
void MarkDivided(Kernel& kernel, NetId net) {
  const auto node = kernel.FindMarkedNode(net, WithBits(kNodeConnected));
  kernel.SetNodeMarks(net, node ? node->index : 1, SetBits(kNodeFailed));
}

// Only the centre moves; the zoom stays as the user set it. A trace without points leaves the view
// alone.
void CentreOn(TraceEditor& editor, TraceId trace) {
  const auto point = editor.kernel.TracePoints(trace).First();
  if (!point) return;
  ViewControl& view = editor.module.cursor().view();
  view.SetView(point->at, view.zoom());
  view.Redraw();
}

// Tests each net by flooding from its first trace. A single start is enough: if the net hangs
// together, everything is reached from any of its traces, and whatever is missed proves it
// divided.
void TestAllNets(TraceEditor& editor, AtDividedNet policy) {
  Kernel& kernel = editor.kernel;
  Dialogue& dialogue = editor.dialogue;
  kernel.ShowStatusText("<F10> to CANCEL");
  NoteBoardChanged(kernel);

  bool all_whole = true;
  for (const Net& net : kernel.Nets(WithoutBits(kNetBus))) {
    // The key is polled once per net, so a cancel takes effect between two nets. Nodes marked up
    // to then keep their mark.
    if (kernel.TakeFunctionKey() == kF10) return dialogue.CancelCommand();
    const auto trace = kernel.FirstNetTrace(net.id);
    // A net without traces has nothing to flood from. It is passed over and doesn't count as
    // divided.
    if (!trace) continue;

    dialogue.ShowMessage("Testing Net - " + net.name);
    const NetPiece piece = FloodFrom(kernel, trace->id, net.id);
    if (piece.IsAllOf(net)) continue;

    all_whole = false;
    dialogue.WarnMessage(net.name + " Divided");
    MarkDivided(kernel, net.id);
    if (policy == AtDividedNet::kStop) {
      CentreOn(editor, trace->id);
      // Returns from inside the loop, so the closing messages are reached only when no net was
      // divided or when the policy is to go on.
      return ShowTestResult(editor, net, piece);
    }
  }
  // Set to false by the first divided net and never back, so one failure among many nets is enough
  // for the warning.
  if (all_whole) return dialogue.WarnMessage("All Nets OK");
  dialogue.AlertMessage("WARNING! Divided Net(s) Look for red Nodes");
}

}  // namespace

// A piece found whole is shown as well, with the "Undivided" message.
void TestNet(TraceEditor& editor, Point cursor) {
  if (const auto picked = PickPiece(editor, cursor)) {
    ShowTestResult(editor, picked->net, picked->piece);
  }
}

void FindDividedNet(TraceEditor& editor) { TestAllNets(editor, AtDividedNet::kStop); }

void MarkDividedNets(TraceEditor& editor) { TestAllNets(editor, AtDividedNet::kGoOn); }

}  // namespace etchwork::editing::traces
