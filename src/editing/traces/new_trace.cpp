/*
 * Builds a trace in the kernel while the user places its points. Land checks a place, Extend then
 * adds it, and junctions with other traces are only noted until Finish makes them. Discard can
 * therefore undo everything by removing the trace and the vias made for it.
 */
#include "editing/traces/new_trace.h"

#include "editing/traces/trace_changes.h"

namespace etchwork::editing::traces {

std::optional<NewTrace> NewTrace::Begin(TraceEditor& editor) {
  editor.BeginEdit({});
  if (const auto trace = editor.kernel.CreateTrace()) {
    if (const auto nets = NetAssignment::Begin(editor.kernel)) {
      editor.kernel.ShowStatusText(DescribeNet(editor.kernel, nets->current()));
      return NewTrace(editor, *trace, *nets);
    }
    // The trace exists already when the net assignment fails, so it has to go again.
    editor.kernel.DeleteTrace(*trace);
  }
  editor.RefuseEdit(kMemoryLimit);
  return std::nullopt;
}

std::optional<Landing> NewTrace::Land(Point cursor, Layer layer, const Follower& rubber) {
  // The next segment leaves the last pin on this layer, so that pin needs a pad there too.
  if (last_ && last_->anchor.IsPin() && !HasPadOn(kernel_, last_->anchor.Pin(), layer)) {
    editor_.dialogue.AlertMessage(kNoPadOnLayer);
    return std::nullopt;
  }
  return LandPoint(editor_, nets_, cursor, layer, rubber);
}

void NewTrace::Extend(const Landing& landing, SegmentStyle style, std::span<const Point> bends) {
  // Worked out before LeaveLastPoint, which may put a via in place of the last anchor. Landing on
  // the same anchor again adds no point but can still change the layer.
  const bool stays = last_ && last_->anchor == landing.anchor;
  if (last_) LeaveLastPoint(style);
  if (landing.crossed) junctions_.push_back({landing.crossed, style.layer, landing.at});
  last_layer_ = style.layer;
  if (stays) return;

  for (const Point bend : bends) Append(Anchor::At(bend), style);
  Append(landing.anchor, style);
  last_ = landing;
}

void NewTrace::LeaveLastPoint(SegmentStyle style) {
  // A point holds the style of the segment that leaves it, which is known only now. Points count
  // from 1, so the count is also the index of the last one.
  kernel_.SetSegmentStyle(trace_, point_count_, style.layer, style.width);
  if (!last_->anchor.IsBend() || style.layer == last_layer_) return;

  if (const auto via = kernel_.CreateVia(last_->at)) {
    new_vias_.push_back(*via);
    last_->anchor = Anchor::On(*via);
    kernel_.SetPointAnchor(trace_, point_count_, last_->anchor);
  } else {
    editor_.dialogue.AlertMessage(kMemoryLimit);
  }
}

// Selected, so that the trace does not find itself under the cursor.
void NewTrace::Append(const Anchor& anchor, SegmentStyle style) {
  if (kernel_.AddTracePoint(trace_, anchor, style.layer, style.width, kAppend, kPointSelected)) {
    ++point_count_;
  }
}

void NewTrace::Finish() {
  if (point_count_ < 2) {
    Discard();
    return editor_.dialogue.AlertMessage("TRACE EMPTY");
  }

  for (const auto& [trace, layer, at] : junctions_) AddJunction(kernel_, trace, layer, at);
  const NetId net = nets_.Finish();
  kernel_.AttachTraceToNet(trace_, net);
  editor_.CompleteEdit(net);
}

void NewTrace::Discard() {
  kernel_.DeleteTrace(trace_);
  // The trace goes first, as its points hold these vias until then.
  DeleteUnusedVias(kernel_, new_vias_);
  nets_.Abandon();
  editor_.CloseEdit();
}

}  // namespace etchwork::editing::traces
