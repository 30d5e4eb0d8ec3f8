// Drawing new traces with the mouse.

#include <cmath>
#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/new_trace.h"
#include "editing/traces/rounding.h"

namespace etchwork::editing::traces {
namespace {

// One trace, from its first click to F9 or F10.
class Drawing {
 public:
  // Both references must outlive the drawing; DrawNewTraces keeps the trace on its own stack until
  // Run has returned.
  Drawing(TraceEditor& editor, NewTrace& trace)
      : editor_(editor), settings_(editor.settings), trace_(trace) {}

  // Tells whether another trace is to follow.
  bool Run() {
    const Tracking tracking{.menu = kDrawMenu,
                            .follow = [this](Point cursor) { DrawRubber(cursor); },
                            .anchor = [this] { return SquareAnchor(); },
                            .takes_f9 = true,
                            .takes_keys = true};
    for (;;) {
      // True only until the first point is laid, so it has to be set anew before each input.
      editor_.kernel.SetParameter(kParamAwaitingCommand, !trace_.last());
      const Input input = TrackCursor(editor_, tracking);
      // True for F9, which asks for another trace, and false for a cancel. The points laid so far
      // are kept either way, as the caller finishes the trace.
      if (input.IsCancel() || input.IsOnward()) return input.IsOnward();
      if (input.IsClick()) Place(input.at, tracking.follow);
      // Reached after clicks too; ChangeRadius ignores all keys but its own three.
      settings_.ChangeRadius(input.key);
    }
  }

 private:
  // There is no anchor before the first point, and none while rounding is on.
  std::optional<Point> SquareAnchor() const {
    if (!trace_.last() || settings_.Rounding()) return std::nullopt;
    return trace_.last()->at;
  }

  // Shared by the rubber line and the click, so the trace is laid with the same bends that were
  // shown. The stored heading counts only while rounding is on; otherwise a zero vector is passed.
  RoundedLead LeadTo(Point to) const {
    if (!trace_.last()) return {};
    return RoundLead(trace_.last()->at, settings_.Rounding() ? heading_ : Vector{}, to,
                     settings_.Radius(), settings_.SquareCorners());
  }

  void Place(Point cursor, const Follower& rubber) {
    const SegmentStyle style = settings_.Style();
    const auto landing = trace_.Land(cursor, style.layer, rubber);
    if (!landing) return;

    editor_.kernel.SetLayerShown(style.layer, true);
    // Must come before Extend, which makes the landing the last point. It leads to the landing and
    // not to the cursor, since a via or pin found there has its own centre.
    const RoundedLead lead = LeadTo(landing->at);
    trace_.Extend(*landing, style, lead.bends);
    heading_ = lead.heading;
  }

  void DrawRubber(Point cursor) {
    if (!trace_.last()) return;

    const RoundedLead lead = LeadTo(cursor);
    std::vector<Point> path = {trace_.last()->at};
    path.insert(path.end(), lead.bends.begin(), lead.bends.end());
    path.push_back(cursor);
    if (!lead.bends.empty()) path.push_back(cursor + Tick(lead.heading));
    DrawRubberLine(editor_.kernel, path);
  }

  // Shows which way the trace will go on.
  Point Tick(Vector heading) const {
    constexpr int kTickPixels = 8;
    // The length grows with the zoom, so the tick looks equally long on screen: zoom 5 gives 40
    // units. A heading of (3, 4) has length 5, is scaled by 8 and becomes (24, 32).
    const int length = kTickPixels * editor_.module.cursor().view().zoom();
    const Vector tick = heading * (length / heading.Length());
    return {Round(tick.x), Round(tick.y)};
  }

  TraceEditor& editor_;
  DrawingSettings& settings_;
  NewTrace& trace_;
  Vector heading_;  // At the last point.
};

}  // namespace

// Each round begins, draws and finishes one trace, so an F9 never leaves two open.
void DrawNewTraces(TraceEditor& editor) {
  editor.kernel.SetLayerShown(editor.settings.Style().layer, true);
  for (bool another = true; another;) {
    auto trace = NewTrace::Begin(editor);
    if (!trace) return;
    another = Drawing(editor, *trace).Run();
    trace->Finish();
  }
  editor.dialogue.CancelCommand();
}

}  // namespace etchwork::editing::traces
