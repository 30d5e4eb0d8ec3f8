/*
 * Edits the points, traces and vias in the kernel's database, where a segment goes by the index of
 * its second point. Vias take two steps: ViasOf lists them while the points still stand on them,
 * and DeleteUnusedVias drops those left without a trace once the points are gone. CutSegment
 * leaves its remnants to DeleteIfEmpty.
 */
#include "editing/traces/trace_changes.h"

#include <optional>

#include "editing/traces/landing.h"
#include "kernel/plane.h"

namespace etchwork::editing::traces {

void ClearSelection(Kernel& kernel) {
  kernel.SetAllPointFlags(ClearBits(kPointSelected | kPointAtStart | kPointAtEnd));
  kernel.SetAllTraceFlags(ClearBits(kTraceSelected));
}

void AddJunction(Kernel& kernel, TraceId trace, Layer layer, Point at) {
  const auto distance = [at](const TraceSegment& segment) {
    return Distance(at, Segment{segment.from.at, segment.to.at});
  };
  std::optional<TraceSegment> nearest;
  for (const TraceSegment& segment : kernel.TraceSegments(trace)) {
    if (segment.from.layer != layer) continue;
    // Of equally near segments the first along the trace wins.
    if (!nearest || distance(segment) < distance(*nearest)) nearest = segment;
  }
  if (!nearest) return;
  kernel.AddTracePoint(trace, Anchor::At(at), layer, nearest->from.width, nearest->to.index);
}

bool DeleteIfEmpty(Kernel& kernel, TraceId trace) {
  // A missing point 2 means that at most one point is left, too few for a segment.
  return !kernel.GetTracePoint(trace, 2) && kernel.DeleteTrace(trace);
}

bool CutSegment(Kernel& kernel, TraceId trace, int second_point) {
  // Created before anything moves, so a failure leaves the trace as it was.
  const auto rest = kernel.CreateTrace();
  if (!rest) return false;
  kernel.AttachTraceToNet(*rest, NetOfTrace(kernel, trace));

  // Each deletion brings the next point down to the same index. Cutting five points at 3 moves 3,
  // 4 and 5 over and leaves 1 and 2.
  while (const auto point = kernel.GetTracePoint(trace, second_point)) {
    kernel.AddTracePoint(*rest, point->anchor, point->layer, point->width);
    kernel.DeleteTracePoint(trace, second_point);
  }
  DeleteIfEmpty(kernel, trace);
  DeleteIfEmpty(kernel, *rest);
  return true;
}

std::vector<ViaId> ViasOf(Kernel& kernel, TraceId trace) {
  std::vector<ViaId> vias;
  for (const StoredPoint& point : kernel.StoredPoints(trace)) {
    if (point.anchor.IsVia()) vias.push_back(point.anchor.Via());
  }
  return vias;
}

void DeleteUnusedVias(Kernel& kernel, std::span<const ViaId> vias) {
  for (const ViaId via : vias) {
    if (!kernel.FindTraceAt(Anchor::On(via))) kernel.DeleteVia(via);
  }
}

bool DissolveVia(Kernel& kernel, const Via& via) {
  kernel.SelectPointsOn(via.id);
  // By now the selection has changed, but no point or via has.
  if (kernel.SelectionChangesLayer(NetOfVia(kernel, via.id))) return false;

  kernel.MoveMarkedPoints(kPointSelected, Anchor::At(via.at));
  return kernel.DeleteVia(via.id);
}

}  // namespace etchwork::editing::traces
