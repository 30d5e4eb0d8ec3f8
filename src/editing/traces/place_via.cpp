// Adding a via and dragging one.

#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/trace_changes.h"
#include "editing/traces/tracking.h"
#include "modules/integrity.h"

namespace etchwork::editing::traces {
namespace {

constexpr std::string_view kViaExists = "ALREADY EXIST";

// Why a via of that net cannot stand there. The points that belong to it must be held.
std::optional<std::string_view> ObjectionToVia(TraceEditor& editor, Point at, NetId net,
                                               ViaId via) {
  const Landing landing =
      ClassifyPlace(editor.kernel, editor.WindowAt(at), LayerFilter::Any(), {&via, 1});
  // The order decides which reason the user sees: a via is reported as existing only after the net
  // check has let it pass.
  if (landing.anchor.IsPin()) return "Can't PLACE on Pin";
  if (landing.crossed) return "Can't PLACE on Segment";
  if (IsForeign(landing, net)) {
    editor.obstacle = landing.net;
    return kInterconnection;
  }
  if (landing.anchor.IsVia()) return kViaExists;
  return std::nullopt;
}

}  // namespace

void AddVia(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const Landing place = ClassifyPlace(kernel, editor.WindowAt(cursor), LayerFilter::Any());
  if (place.anchor.IsVia()) return editor.dialogue.AlertMessage(kViaExists);

  editor.BeginEdit(place.net);
  // Marks the net's bends here on all layers. They count as held during the check, and the new via
  // then takes them over.
  kernel.MarkPointsAt(kPointSelected, kBendPoints, place.at, place.net, LayerFilter::Any());
  // There is no via yet, so an empty id goes in.
  if (const auto objection = ObjectionToVia(editor, place.at, place.net, {})) {
    return editor.RefuseEdit(*objection);
  }

  const auto via = kernel.CreateVia(place.at);
  if (!via) return editor.RefuseEdit(kMemoryLimit);
  kernel.MoveMarkedPoints(kPointSelected, Anchor::On(*via));
  NoteBoardChanged(kernel);
  // The drag opens an edit of its own. Cancelling it moves the via back to this place.
  MoveVia(editor, {.id = *via, .at = place.at});
}

void MoveVia(TraceEditor& editor, const Via& via) {
  Kernel& kernel = editor.kernel;
  const NetId net = NetOfVia(kernel, via.id);
  editor.BeginEdit(net);
  kernel.SelectPointsOn(via.id);

  Point place = via.at;
  // The via itself moves in the kernel along with the cursor, but only when the cursor has changed
  // place. The drawing is repeated on each call.
  const auto follow = [&](Point cursor) {
    if (cursor != place) kernel.MoveVia(via.id, cursor);
    place = cursor;
    kernel.DrawMatchingTraces(WithBits(kTraceSelected));
    kernel.DrawVia(via.id);
  };
  for (;;) {
    const Input input = TrackCursor(
        editor, {.menu = kMoveViaMenu, .follow = follow, .anchor = [&] { return via.at; }});
    if (input.IsCancel()) break;

    // A refused place does not end the drag: after the alert the user can try another or cancel.
    if (const auto objection = ObjectionToVia(editor, input.at, net, via.id)) {
      editor.dialogue.AlertMessage(*objection);
    } else {
      // Sets the accepted place explicitly, rather than rely on where the last follow call left
      // the via.
      kernel.MoveVia(via.id, input.at);
      return editor.CompleteEdit(net);
    }
  }
  // Takes back the moves that follow has already made in the kernel.
  kernel.MoveVia(via.id, via.at);
  editor.CancelEdit();
}

}  // namespace etchwork::editing::traces
