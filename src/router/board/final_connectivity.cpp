#include "router/board/final_connectivity.h"

#include <utility>
#include <vector>

#include "router/tables/legs.h"

namespace etchwork::router {
namespace {

// A trace of the board, with two points or more.
using Points = std::vector<TracePoint>;

Anchor AnchorOf(Kernel& kernel, const TracePoint& point) {
  const auto stored = kernel.GetTracePoint(point.trace, point.index);
  return stored ? stored->anchor : Anchor::At(point.at);
}

// Of two points in one place, a bend point is put on the via of the other.
bool ShareVia(Kernel& kernel, TracePoint& bend, const TracePoint& via) {
  if (bend.kind != PointKind::kBend || via.kind != PointKind::kVia) return false;
  kernel.SetPointAnchor(bend.trace, bend.index, AnchorOf(kernel, via));
  bend.kind = PointKind::kVia;
  return true;
}

// Says whether that took a change. If not the search goes on, for two branches may end in one place
// on a third.
bool JoinTraceEnd(Kernel& kernel, TracePoint& end, Layer end_layer, Points& other) {
  for (std::size_t index = 0; index < other.size(); ++index) {
    TracePoint& point = other[index];
    if (point.at == end.at) return ShareVia(kernel, point, end) || ShareVia(kernel, end, point);
    if (index == 0) continue;

    const TracePoint start = other[index - 1];
    const bool reaches_layer = end.kind == PointKind::kVia || end_layer == start.layer;
    if (reaches_layer && OnSegment(end.at, {start.at, point.at})) {
      kernel.AddTracePoint(start.trace, AnchorOf(kernel, end), start.layer, start.width,
                           point.index);
      other = kernel.TracePoints(start.trace).ToVector();
      return true;
    }
  }
  return false;
}

void JoinTraces(Kernel& kernel, std::vector<Points> traces) {
  for (Points& trace : traces) {
    const auto join = [&](TracePoint& end, Layer layer) {
      if (end.kind == PointKind::kPin) return;
      for (Points& other : traces) {
        if (&other != &trace && JoinTraceEnd(kernel, end, layer, other)) return;
      }
    };
    join(trace.front(), trace.front().layer);
    join(trace.back(), trace[trace.size() - 2].layer);
  }
}

}  // namespace

void FinalConnectivity(Kernel& kernel) {
  for (const Net& net : kernel.Nets()) {
    std::vector<Points> traces;
    for (const Trace& trace : kernel.NetTraces(net.id)) {
      Points points = kernel.TracePoints(trace.id).ToVector();
      if (points.size() >= 2) traces.push_back(std::move(points));
    }
    JoinTraces(kernel, std::move(traces));
  }
}

}  // namespace etchwork::router
