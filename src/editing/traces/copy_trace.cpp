// Placing copies of a trace. Each is laid down as if its points had been clicked one by one.

#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/new_trace.h"
#include "modules/units.h"

namespace etchwork::editing::traces {
namespace {

// Holds the pattern, relative to the cursor.
constexpr TraceId kScratchTrace{-20000};

// Points are kept less the cursor, so adding a new place puts the pattern there: a point at (500,
// 300) gripped at (400, 300) is stored as (100, 0). Pins and vias of the original are not carried
// over, since each anchor is a plain place.
void MakePattern(Kernel& kernel, TraceId original, Point cursor) {
  kernel.CreateTrace(kScratchTrace);
  for (const TracePoint& point : kernel.TracePoints(original)) {
    kernel.AddTracePoint(kScratchTrace, Anchor::At(point.at - cursor), point.layer, point.width);
  }
}

void PlaceCopy(TraceEditor& editor, Point cursor) {
  auto copy = NewTrace::Begin(editor);
  if (!copy) return;

  // A point stores the style of the segment that leaves it, but Extend wants that of the segment
  // that arrives, so the style lags one point behind. Points styled A, B, C are laid with A, A, B.
  std::optional<SegmentStyle> arriving;
  for (const TracePoint& point : editor.kernel.TracePoints(kScratchTrace)) {
    const SegmentStyle leaving{point.layer, point.width};
    const SegmentStyle style = arriving.value_or(leaving);
    const auto landing = copy->Land(cursor + point.at, style.layer);
    // One refused point drops the whole copy, so no half trace is left.
    if (!landing) return copy->Discard();

    copy->Extend(*landing, style);
    arriving = leaving;
  }
  copy->Finish();
}

}  // namespace

void CopyTrace(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = editor.PickSegmentOrCancel(cursor);
  if (!hit) return;

  const Point grip = editor.OnGrid(cursor);
  MakePattern(kernel, hit->trace, grip);
  const Tracking tracking{.menu = kCopyMenu,
                          .follow = [&](Point at) { kernel.DrawTraceAt(kScratchTrace, at); },
                          .anchor = [&] { return grip; }};
  for (;;) {
    // Usage counts tenths of a percent: 437 is shown as 43.7%.
    const double percent = kernel.CountTraces().usage / 10.0;
    kernel.ShowStatusText("PLACE NEXT   memory used - " + FormatNumber(percent, 1) + "%");
    const Input input = TrackCursor(editor, tracking);
    if (input.IsCancel()) break;
    PlaceCopy(editor, input.at);
  }
  // The pattern is a real trace in the kernel under a fixed id, so it must go before the command
  // ends and the next copy creates it again.
  kernel.DeleteTrace(kScratchTrace);
  editor.dialogue.CancelCommand();
}

}  // namespace etchwork::editing::traces
