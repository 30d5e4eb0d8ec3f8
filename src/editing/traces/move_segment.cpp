// Dragging a segment by both its ends, with all that hangs on them.

#include <array>
#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/landing.h"
#include "editing/traces/trace_changes.h"
#include "editing/traces/tracking.h"

namespace etchwork::editing::traces {
namespace {

class SegmentDrag {
 public:
  // Takes hold of the segment. An end on a pin gets a bend point that can leave it.
  SegmentDrag(TraceEditor& editor, const SegmentHit& hit)
      : editor_(editor), kernel_(editor.kernel), hit_(hit), net_(NetOfTrace(kernel_, hit.trace)) {
    // The second end first, since a point added at the other would move it up.
    ends_[1] = Hold(hit.second_point, kPointAtEnd);
    ends_[0] = Hold(hit.FirstPoint(), kPointAtStart);
  }

  void MoveBy(Point offset) {
    if (offset == offset_) return;
    offset_ = offset;
    for (const End& end : ends_) {
      if (end.anchor.IsVia()) {
        kernel_.MoveVia(end.anchor.Via(), end.home + offset);
      } else {
        kernel_.MoveMarkedPoints(end.mark, Anchor::At(end.home + offset));
      }
    }
  }

  // Why the segment cannot stay where it is.
  std::optional<std::string_view> Objection() {
    for (const End& end : ends_) {
      const bool is_via = end.anchor.IsVia();
      const Landing landing = ClassifyPlace(kernel_, editor_.WindowAt(end.home + offset_),
                                            is_via ? LayerFilter::Any() : hit_.layer, vias_);
      if (is_via && landing.anchor.IsPin()) return "Via ON Pin !";
      if (!landing.anchor.IsBend()) return "Can't CONNECT to Pin";
      if (IsForeign(landing, net_)) {
        editor_.obstacle = landing.net;
        return kInterconnection;
      }
    }
    return std::nullopt;
  }

  void PutBack() {
    MoveBy({});
    for (const End& end : ends_) {
      if (!end.anchor.IsPin()) continue;
      const auto added = kernel_.FindTracePoint(hit_.trace, 1, WithBits(end.mark));
      if (added) kernel_.DeleteTracePoint(hit_.trace, added->index);
    }
  }

 private:
  struct End {
    Anchor anchor;  // Before the drag.
    Point home;
    int mark = 0;  // Of the bend points that move with it.
  };

  End Hold(int index, int mark) {
    const End end{kernel_.GetTracePoint(hit_.trace, index)->anchor,
                  kernel_.NextTracePoint(hit_.trace, index)->at, mark};
    if (end.anchor.IsPin()) {
      kernel_.AddTracePoint(hit_.trace, Anchor::At(end.home), hit_.layer, hit_.width,
                            hit_.second_point, mark | kPointSelected);
    } else if (end.anchor.IsVia()) {
      vias_.push_back(end.anchor.Via());
      kernel_.MarkPointsAt(kPointSelected, kViaPoints, end.home, net_, LayerFilter::Any());
    } else {
      kernel_.MarkPointsAt(mark | kPointSelected, kBendPoints, end.home, net_, hit_.layer);
    }
    return end;
  }

  TraceEditor& editor_;
  Kernel& kernel_;
  SegmentHit hit_;
  NetId net_;
  std::vector<ViaId> vias_;
  std::array<End, 2> ends_;
  Point offset_;
};

}  // namespace

void MoveSegment(TraceEditor& editor, const SegmentHit& hit, Point cursor) {
  const NetId net = NetOfTrace(editor.kernel, hit.trace);
  const Point grip = editor.OnGrid(cursor);
  editor.BeginEdit(net);

  SegmentDrag drag(editor, hit);
  const auto follow = [&](Point at) {
    drag.MoveBy(at - grip);
    editor.kernel.DrawTrace(hit.trace);
  };
  for (;;) {
    const Input input = TrackCursor(
        editor, {.menu = kMoveSegmentMenu, .follow = follow, .anchor = [&] { return grip; }});
    if (input.IsCancel()) break;

    drag.MoveBy(input.at - grip);
    const auto objection = drag.Objection();
    if (!objection) return editor.CompleteEdit(net);
    editor.dialogue.AlertMessage(*objection);
  }
  drag.PutBack();
  editor.CancelEdit();
}

}  // namespace etchwork::editing::traces
