// A trace in the making, point by point. Other traces and nets change only when it is finished.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "editing/traces/placing.h"

namespace etchwork::editing::traces {

class NewTrace {
 public:
  // Opens an edit. Tells the user when there is no room.
  static std::optional<NewTrace> Begin(TraceEditor& editor);

  const std::optional<Landing>& last() const { return last_; }

  // Where a point at the cursor would go; nothing when it is refused.
  std::optional<Landing> Land(Point cursor, Layer layer, const Follower& rubber = {});

  // Goes on to the landing by way of the bends, through a new via if the layer changes.
  void Extend(const Landing& landing, SegmentStyle style, std::span<const Point> bends = {});

  // One of these two closes the edit. A trace of fewer than two points cannot be finished.
  void Finish();
  void Discard();

 private:
  struct Junction {
    TraceId trace;
    Layer layer{};
    Point at;
  };

  NewTrace(TraceEditor& editor, TraceId trace, const NetAssignment& nets)
      : editor_(editor), kernel_(editor.kernel), trace_(trace), nets_(nets) {}

  void LeaveLastPoint(SegmentStyle style);
  void Append(const Anchor& anchor, SegmentStyle style);

  TraceEditor& editor_;
  Kernel& kernel_;
  TraceId trace_;
  NetAssignment nets_;
  int point_count_ = 0;
  std::optional<Landing> last_;
  Layer last_layer_{};
  std::vector<ViaId> new_vias_;
  std::vector<Junction> junctions_;
};

}  // namespace etchwork::editing::traces
