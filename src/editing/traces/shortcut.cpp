// Cutting out the part of a trace that lies between two of its segments.

#include <algorithm>
#include <array>
#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/trace_changes.h"
#include "editing/traces/tracking.h"

namespace etchwork::editing::traces {
namespace {

// The distance along the trace only means something once both hits are on one trace, so that comes
// first. Segments go by their second point: 3 and 4 are neighbours that share point 3, while 3 and
// 6 have whole segments between them.
std::optional<std::string_view> Objection(const SegmentHit& first,
                                          const std::optional<SegmentHit>& second) {
  if (!second || second->trace != first.trace) return "Not in TRACE";
  const int apart = std::abs(second->second_point - first.second_point);
  if (apart == 0) return "Same SEGMENT";
  if (apart == 1) return "Use DELETE POINT";
  if (second->layer != first.layer) return "Not the same layer !";
  return std::nullopt;
}

std::optional<SegmentHit> PickSecondSegment(TraceEditor& editor, const SegmentHit& first) {
  Kernel& kernel = editor.kernel;
  editor.dialogue.WarnMessage("Select next segmnet or <F10> to CANCEL");
  const auto show = [&](Point) { kernel.DrawTrace(first.trace); };
  // An unusable pick is reported and the wait starts again, so null means only that the user
  // cancelled.
  for (;;) {
    const Input input =
        TrackCursor(editor, {.menu = kSelectMenu, .follow = show, .on_grid = false});
    if (input.IsCancel()) return std::nullopt;

    const auto second = kernel.PickSegment(input.at, LayerFilter::Any());
    const auto objection = Objection(first, second);
    if (!objection) return second;
    editor.dialogue.AlertMessage(*objection);
  }
}

// Tells whether there was a point between the two. The way between them gets that style.
bool DeletePointsBetween(Kernel& kernel, const TracePoint& from, const TracePoint& to,
                         SegmentStyle style) {
  // Taken before the deletions, since the removed points can no longer tell which vias they stood
  // on.
  const std::vector<ViaId> vias = ViasOf(kernel, from.trace);
  // From the high end down, so that the indexes still to be deleted do not shift. With from at 3
  // and to at 7, points 6, 5 and 4 go.
  for (int index = to.index - 1; index > from.index; --index) {
    kernel.DeleteTracePoint(from.trace, index);
  }
  kernel.SetSegmentStyle(from.trace, from.index, style.layer, style.width);
  DeleteUnusedVias(kernel, vias);
  return to.index > from.index + 1;
}

}  // namespace

void MakeShortcut(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto first = editor.PickSegmentOrCancel(cursor);
  if (!first) return;

  const TraceId trace = first->trace;
  const NetId net = NetOfTrace(kernel, trace);
  // From here on every way out must close the edit: CancelEdit before a change, EndEdit or
  // CompleteEdit after one.
  editor.BeginEdit(net);
  const auto second = PickSecondSegment(editor, *first);
  if (!second) return editor.CancelEdit();

  // The two may be clicked in either order. For second points 6 and 3, earlier is 3, where the gap
  // begins, and later - 1 is 5, where it ends.
  const auto [earlier, later] = std::minmax(first->second_point, second->second_point);
  const TracePoint from = *kernel.NextTracePoint(trace, earlier);
  const TracePoint to = *kernel.NextTracePoint(trace, later - 1);
  const auto follow = [&](Point at) { DrawRubberLine(kernel, std::array{from.at, at, to.at}); };
  editor.dialogue.WarnMessage("Place POINT");
  const Input input = TrackCursor(
      editor,
      {.menu = kSelectMenu, .follow = follow, .anchor = [&] { return from.at; }, .takes_f9 = true});
  if (input.IsCancel()) return editor.CancelEdit();

  const bool shortened = DeletePointsBetween(kernel, from, to, {first->layer, first->width});
  if (input.IsOnward()) {
    // With the points between gone, the point at to has moved down to from.index + 1, which names
    // the one segment left in the gap.
    DeleteSegment(editor, trace, from.index + 1);
    return editor.EndEdit(net);
  }
  kernel.AddTracePoint(trace, Anchor::At(input.at), first->layer, first->width, from.index + 1);
  editor.CompleteEdit(net, shortened ? "COMPLETED " : "NO ACTION ");
}

}  // namespace etchwork::editing::traces
