// Rounding a corner of an existing trace. The cursor's distance from it sets the size of the arc.

#include <string>
#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/rounding.h"
#include "editing/traces/tracking.h"
#include "kernel/plane.h"
#include "modules/units.h"

namespace etchwork::editing::traces {
namespace {

std::optional<RoundedCorner> AskRounding(TraceEditor& editor, const Corner& corner) {
  const Units units = UnitsSetup(editor.kernel);
  // Empty at first, so that the first call of follow shows a radius.
  std::optional<double> shown_radius;
  const auto follow = [&](Point cursor) {
    // Preview and final answer come from the same call with the same kind of distance, so the user
    // gets the arc that was drawn. The path runs from the point before the corner, through the
    // bends, to the point after it.
    auto [path, radius] = RoundCorner(corner, Distance(cursor, corner.at));
    path.insert(path.begin(), corner.before);
    path.push_back(corner.after);
    DrawRubberLine(editor.kernel, path);

    // Writes the message only when the radius changes, not on each call.
    if (radius == shown_radius) return;
    shown_radius = radius;
    editor.dialogue.ShowMessage("R = " + FormatNumber(units.Shown(radius), 3).append(units.Name()));
  };

  const Input input = TrackCursor(editor, {.menu = kSelectMenu, .follow = follow});
  if (input.IsCancel()) return std::nullopt;
  return RoundCorner(corner, Distance(input.at, corner.at));
}

}  // namespace

void RoundPickedCorner(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto point = kernel.PickBendPoint(cursor, LayerFilter::Any());
  if (!point) return editor.dialogue.CancelCommand();

  const TraceId trace = point->trace;
  const auto before = kernel.NextTracePoint(trace, point->index - 1);
  const auto after = kernel.NextTracePoint(trace, point->index + 1);
  if (!before || !after) return editor.dialogue.AlertMessage("Can't CHANGE");
  const Corner corner{before->at, point->at, after->at};
  // On a straight run the two leg directions cancel out, and RoundCorner would have no bisector to
  // put the centre on.
  if (!CanRound(corner)) return editor.dialogue.CancelCommand();

  const NetId net = NetOfTrace(kernel, trace);
  editor.BeginEdit(net);
  const auto rounded = AskRounding(editor, corner);
  if (!rounded) return editor.CancelEdit();

  // The corner is deleted first and its index goes to the first bend. With the corner at 3 and two
  // bends, they are added at 3 and 4.
  int index = point->index;
  kernel.DeleteTracePoint(trace, index);
  for (const Point bend : rounded->bends) {
    // The bends take the style of the corner, which is that of the segment leaving it. The segment
    // arriving there keeps its own, held by the point before.
    kernel.AddTracePoint(trace, Anchor::At(bend), point->layer, point->width, index++);
  }
  editor.CompleteEdit(net);
}

}  // namespace etchwork::editing::traces
