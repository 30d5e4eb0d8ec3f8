/*
 * Turns a cursor position into a net or a connected piece of one for the net commands. Both
 * pickers cancel the running command themselves on a miss, so a caller only has to return when it
 * gets nothing.
 */
#include "editing/traces/net_picks.h"

#include "editing/traces/landing.h"
#include "editing/traces/tracking.h"

namespace etchwork::editing::traces {

std::optional<Net> PickNet(TraceEditor& editor, Point cursor) {
  const Landing place = ClassifyPlace(editor.kernel, editor.WindowAt(cursor), LayerFilter::Any());
  auto net = editor.kernel.GetNet(place.net);
  if (!net) editor.dialogue.CancelCommand();
  return net;
}

std::optional<PickedPiece> PickPiece(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = kernel.PickSegment(cursor, LayerFilter::Any());
  const auto net = hit ? kernel.GetNet(NetOfTrace(kernel, hit->trace)) : std::nullopt;
  if (!net) {
    editor.dialogue.CancelCommand();
    return std::nullopt;
  }
  editor.dialogue.ShowMessage("Wait !");
  // The flood starts from the trace that was hit, so the piece holds at least that one, even if
  // nothing touches it.
  PickedPiece picked{*net, FloodFrom(kernel, hit->trace, net->id)};
  editor.dialogue.ClearMessage();
  return picked;
}

void LightPiece(Kernel& kernel, const NetPiece& piece) {
  for (const TraceId trace : piece.traces) kernel.DrawTrace(trace);
  for (const PinId pin : piece.pins) {
    if (const auto pad = kernel.GetComponentPin(pin)) DrawMarker(kernel, pad->at);
  }
}

}  // namespace etchwork::editing::traces
