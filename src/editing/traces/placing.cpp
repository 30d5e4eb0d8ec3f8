/*
 * Settles where a point lands and which net it then belongs to. LandPoint classifies the place,
 * asks about the net found there and records net and pin in the caller's assignment.
 * DropSelectedPoints runs it on an assignment of its own, which it finishes on success and
 * abandons on refusal.
 */
#include "editing/traces/placing.h"

#include "editing/traces/trace_changes.h"

namespace etchwork::editing::traces {
namespace {

// True when the point may join the net. A settled claim passes and a conflict fails without a
// question; otherwise the user decides, and only a yes takes the net.
bool AskForNet(TraceEditor& editor, NetAssignment& nets, NetId found, const Follower& rubber) {
  const NetClaim claim = nets.ClaimOn(found);
  if (claim.kind == NetClaim::Kind::kSettled) return true;
  if (claim.kind == NetClaim::Kind::kConflict) {
    editor.kernel.ShowStatusText(claim.text);
    editor.obstacle = found;
    return false;
  }

  // Keeps the net lit while the question is open, and the rubber line moving if there is one.
  const auto show = [&](Point cursor) {
    LightNet(editor.kernel, found);
    if (rubber) rubber(cursor);
  };
  if (!Confirm(editor, claim.text, show)) return false;
  nets.Take(found);
  editor.kernel.ShowStatusText(DescribeNet(editor.kernel, found));
  return true;
}

std::string Announcement(const Landing& landing, bool pins_only) {
  if (landing.anchor.IsBend()) return "BEND POINT";
  return (pins_only ? "CONNECTED TO " : "TO ") + landing.name;
}

}  // namespace

std::optional<Landing> LandPoint(TraceEditor& editor, NetAssignment& nets, Point cursor,
                                 Layer layer, const Follower& rubber) {
  const bool pins_only = editor.settings.PinsOnly();
  const Landing landing = ClassifyPlace(editor.kernel, editor.WindowAt(cursor), layer);
  // Comes before the question about nets, so that the user is not asked about a point that is
  // refused anyway.
  if (pins_only && landing.anchor.IsBend()) {
    editor.dialogue.AlertMessage("PIN NOT FOUND");
    return std::nullopt;
  }
  if (!AskForNet(editor, nets, landing.net, rubber)) {
    editor.dialogue.AlertMessage("SELECT NEXT");
    return std::nullopt;
  }

  // The pin is added only after the net is accepted, so a refusal leaves no pin behind in the
  // assignment.
  if (landing.anchor.IsPin()) nets.AddPin(landing.anchor.Pin(), kNodeConnected);
  editor.dialogue.WarnMessage(Announcement(landing, pins_only));
  return landing;
}

std::optional<Landing> DropSelectedPoints(TraceEditor& editor, TraceId trace, Point cursor,
                                          Layer layer) {
  Kernel& kernel = editor.kernel;
  auto nets = NetAssignment::Begin(kernel);
  if (!nets) {
    editor.dialogue.AlertMessage(kMemoryLimit);
    return std::nullopt;
  }
  // The trace's own net goes in before the landing, because LandPoint makes its claim on this
  // assignment.
  nets->TakeOwn(NetOfTrace(kernel, trace));

  auto landing = LandPoint(editor, *nets, cursor, layer);
  if (landing) {
    kernel.MoveMarkedPoints(kPointSelected, landing->anchor);
    // A trace that lands on itself gets no junction.
    if (landing->crossed != trace) AddJunction(kernel, landing->crossed, layer, landing->at);
    kernel.AttachTraceToNet(trace, nets->Finish());
  } else {
    nets->Abandon();
  }
  // Asks for the net again, since attaching may have changed it. This runs after a refusal as
  // well.
  kernel.SetParameterWord(kParamEditedNet, NetOfTrace(kernel, trace).number());
  return landing;
}

}  // namespace etchwork::editing::traces
