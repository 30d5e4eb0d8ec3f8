/*
 * Brackets each edit of a net with a change of the kernel's state. BeginEdit drops old marks,
 * switches the point display and records the net; CloseEdit puts these back, and the other closing
 * steps all go through it. Commands that changed something finish with EndEdit or CompleteEdit,
 * which also clean up the net, while CancelEdit and RefuseEdit only close and report.
 */
#include "editing/traces/trace_editor.h"

#include "editing/net_assignment.h"
#include "editing/net_clean_up.h"
#include "editing/traces/trace_changes.h"
#include "modules/integrity.h"

namespace etchwork::editing::traces {
namespace {

// Values of ParamPointDisplaySet.
constexpr int kPointsHeld = 16;
constexpr int kPointsAtRest = kPointKindBits;

}  // namespace

// The module's callback reads kernel through this object. Members are set in the order of their
// declaration, so kernel has to stay ahead of module there.
TraceEditor::TraceEditor(Frame& program_frame)
    : frame(program_frame),
      kernel(frame.kernel),
      dialogue(frame.dialogue),
      module(frame, {.command_menu = kTracesMenu,
                     .memory_used = [this] { return kernel.CountTraces().usage; }}),
      settings(kernel) {}

Point TraceEditor::OnGrid(Point cursor) {
  return kernel.SnapPoint({}, cursor, CurrentGrid(kernel));
}

std::optional<SegmentHit> TraceEditor::PickSegmentOrCancel(Point cursor) {
  const auto hit = kernel.PickSegment(cursor, LayerFilter::Any());
  if (!hit) dialogue.CancelCommand();
  return hit;
}

void TraceEditor::BeginEdit(NetId net) {
  ClearSelection(kernel);
  kernel.SetParameter(kParamPointDisplaySet, kPointsHeld);
  kernel.SetParameterWord(kParamEditedNet, net.number());
  kernel.ShowStatusText(DescribeNet(kernel, net));
}

void TraceEditor::CompleteEdit(NetId net, std::string_view message) {
  EndEdit(net);
  dialogue.WarnMessage(message);
}

// The clean-up runs after the close, when no marks and no edited net are left in force.
void TraceEditor::EndEdit(NetId net) {
  CloseEdit();
  CleanUpNet(kernel, net);
  NoteBoardChanged(kernel);
}

void TraceEditor::CancelEdit() {
  CloseEdit();
  dialogue.CancelCommand();
}

void TraceEditor::RefuseEdit(std::string_view reason) {
  CloseEdit();
  dialogue.AlertMessage(reason);
}

void TraceEditor::CloseEdit() {
  ClearSelection(kernel);
  kernel.SetParameter(kParamPointDisplaySet, kPointsAtRest);
  kernel.SetParameterWord(kParamEditedNet, 0);
  // Otherwise the next wait would light a net that was in the way of this edit.
  obstacle = {};
}

std::string DescribeNet(Kernel& kernel, NetId net) {
  const auto record = kernel.GetNetName(net);
  if (!record) return "";
  return "In - " + record->name + (IsNamed(*record) ? " NAMED" : " UNNAMED");
}

void LightNet(Kernel& kernel, NetId net) {
  // Callers may pass no net at all; the overlay then stays untouched.
  if (!net) return;
  kernel.Redraw(Pen::kOverlay);
  kernel.DrawNetTraces(net);
  kernel.DrawNetConnections(net);
}

}  // namespace etchwork::editing::traces
