// Deleting a point, a via, a segment or a free text, each after a question.

#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/trace_changes.h"
#include "editing/traces/tracking.h"
#include "modules/integrity.h"

namespace etchwork::editing::traces {
namespace {

// The net is read before anything is deleted, because the trace may be gone by the time
// CompleteEdit needs it.
void DeleteBendPoint(TraceEditor& editor, const TracePoint& point) {
  Kernel& kernel = editor.kernel;
  const NetId net = NetOfTrace(kernel, point.trace);
  const auto show = [&](Point) { DrawMarker(kernel, point.at); };
  editor.BeginEdit(net);
  if (!Confirm(editor, "DELETE BEND POINT", show)) return editor.CancelEdit();

  // The vias are listed while the trace still leads to them. After the deletion, those that have
  // lost their last use can no longer be found through it.
  const std::vector<ViaId> vias = ViasOf(kernel, point.trace);
  kernel.DeleteTracePoint(point.trace, point.index);
  // DeleteIfEmpty does its work here as well as choosing the message, and as an argument it runs
  // before CompleteEdit.
  editor.CompleteEdit(net, DeleteIfEmpty(kernel, point.trace) ? "TRACE EMPTY" : "POINT DELETED");
  DeleteUnusedVias(kernel, vias);
}

void DeleteVia(TraceEditor& editor, const Via& via) {
  Kernel& kernel = editor.kernel;
  const NetId net = NetOfVia(kernel, via.id);
  const auto show = [&](Point) { DrawMarker(kernel, via.at); };
  editor.BeginEdit(net);
  if (!Confirm(editor, "DELETE VIA ?", show)) return editor.CancelEdit();

  // The via can turn out to be needed where it is; the edit is then refused instead of completed.
  if (!DissolveVia(kernel, via)) return editor.RefuseEdit("VIA CAN'T BE DELETED");
  editor.CompleteEdit(net, "VIA DELETED");
}

// A free text belongs to no net, so no edit is begun. That is why the board is noted as changed
// here and giving up goes straight to the dialogue.
void DeleteFreeText(TraceEditor& editor, TextHandle text) {
  const auto show = [&](Point) { editor.kernel.DrawFreeText(text); };
  if (!Confirm(editor, "DELETE TEXT ?", show)) return editor.dialogue.CancelCommand();

  editor.kernel.DeleteText(text);
  NoteBoardChanged(editor.kernel);
  editor.dialogue.WarnMessage("COMPLETED");
}

}  // namespace

void DeleteSegment(TraceEditor& editor, TraceId trace, int second_point) {
  Kernel& kernel = editor.kernel;
  const NetId net = NetOfTrace(kernel, trace);
  const Point from = kernel.NextTracePoint(trace, second_point - 1)->at;
  const Point to = kernel.NextTracePoint(trace, second_point)->at;
  // The cursor is ignored, since the marks stay on the segment while the question is open.
  const auto show = [&](Point) {
    DrawMarker(kernel, from);
    DrawMarker(kernel, to);
    kernel.DrawLine(from, to);
  };
  editor.BeginEdit(net);
  if (!Confirm(editor, "DELETE SEGMENT", show)) return editor.CancelEdit();

  const std::vector<ViaId> vias = ViasOf(kernel, trace);
  // A failed cut returns before the vias are looked at, so none is removed for a segment that
  // stays.
  if (!CutSegment(kernel, trace, second_point)) return editor.RefuseEdit(kMemoryLimit);
  editor.CompleteEdit(net);
  DeleteUnusedVias(kernel, vias);
}

// The order of the tests decides what is hit when things overlap. A bend point also lies on its
// segments, so with segments tested first it could hardly be picked; text comes last and yields to
// all copper.
void DeleteAtCursor(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const PickWindow window = editor.WindowAt(cursor);
  if (const auto point = kernel.PickBendPoint(cursor, LayerFilter::Any())) {
    DeleteBendPoint(editor, *point);
  } else if (const auto via = kernel.FindViaInBox(window)) {
    DeleteVia(editor, *via);
  } else if (const auto hit = kernel.PickSegment(cursor, LayerFilter::Any())) {
    DeleteSegment(editor, hit->trace, hit->second_point);
  } else if (const auto text = kernel.PickText(window, kTextShown)) {
    DeleteFreeText(editor, text->handle);
  } else {
    editor.dialogue.CancelCommand();
  }
}

}  // namespace etchwork::editing::traces
