// The commands that drag one point: moving it, taking it off a pin, and adding new ones.

#include <algorithm>
#include <vector>

#include "editing/traces/commands.h"
#include "editing/traces/placing.h"
#include "editing/traces/trace_changes.h"

namespace etchwork::editing::traces {
namespace {

// Both ends must be nearer than this to count; from 32000 on an end is treated as not found.
constexpr int kFarthestEnd = 32000;

// The first and last points of a trace yield one neighbour, a lone point none.
std::vector<Point> NeighboursOf(Kernel& kernel, TraceId trace, int index) {
  std::vector<Point> neighbours;
  for (const int neighbour : {index - 1, index + 1}) {
    if (const auto point = kernel.NextTracePoint(trace, neighbour)) neighbours.push_back(point->at);
  }
  return neighbours;
}

// Drags the selected points, of which this is one, until they are put down or the user gives up.
std::optional<Landing> DragPoint(TraceEditor& editor, TraceId trace, int index, Layer layer) {
  Kernel& kernel = editor.kernel;
  std::vector<Point> neighbours = NeighboursOf(kernel, trace, index);
  std::optional<Point> last_cursor;

  const auto follow = [&](Point cursor) {
    // The points are moved only when the cursor has changed, but the trace is drawn on every call.
    // `last_cursor` starts empty, so the first call always moves them.
    if (cursor != last_cursor) kernel.MoveMarkedPoints(kPointSelected, Anchor::At(cursor));
    last_cursor = cursor;
    kernel.DrawTrace(trace);
  };
  // Reads the list afresh each time, so reversing it on F9 switches the anchor to the other
  // neighbour.
  const auto anchor = [&] {
    return neighbours.empty() ? std::nullopt : std::optional(neighbours.front());
  };
  for (;;) {
    const Input input = TrackCursor(
        editor, {.menu = kMovePointMenu, .follow = follow, .anchor = anchor, .takes_f9 = true});
    if (input.IsCancel()) return std::nullopt;
    if (input.IsOnward()) {
      std::ranges::reverse(neighbours);
    } else if (auto landing = DropSelectedPoints(editor, trace, input.at, layer)) {
      return landing;
    }
  }
}

// The selected points go back to `home` when the user gives up.
void MoveSelectedPoints(TraceEditor& editor, const TracePoint& point, Layer layer,
                        const Anchor& home) {
  Kernel& kernel = editor.kernel;
  // DisconnectPin marks nothing beforehand, so without this flag its point would stay put.
  kernel.SetPointFlags(point.trace, point.index, SetBits(kPointSelected));
  if (DragPoint(editor, point.trace, point.index, layer)) {
    // The net is read after the drop, so it is the one the trace has by then.
    return editor.EndEdit(NetOfTrace(kernel, point.trace));
  }
  // `home` may be a pin, not just a place; moving the points there also fastens them again.
  kernel.MoveMarkedPoints(kPointSelected, home);
  editor.CancelEdit();
}

// The layer that is stored with a trace's last point describes no copper.
Layer CopperLayerAt(Kernel& kernel, const TracePoint& point) {
  const auto before = kernel.GetTracePoint(point.trace, point.index - 1);
  const bool is_last = !kernel.GetTracePoint(point.trace, point.index + 1);
  // In a trace of points 1 to 3, point 3 takes the layer of point 2. A lone point has none before
  // it and keeps its own.
  return is_last && before ? before->layer : point.layer;
}

std::optional<TracePoint> NearerEnd(Kernel& kernel, const SegmentHit& hit, Point cursor) {
  std::optional<TracePoint> nearer;
  int least = kFarthestEnd;
  for (const int index : {hit.FirstPoint(), hit.second_point}) {
    const auto end = kernel.NextTracePoint(hit.trace, index);
    if (!end) continue;
    // Distance is the sum of both offsets: from (10, 10) to (40, 50) it is 70. On a tie the first
    // end stays.
    const int distance = std::abs(end->at.x - cursor.x) + std::abs(end->at.y - cursor.y);
    if (distance >= least) continue;
    least = distance;
    nearer = end;
  }
  return nearer;
}

}  // namespace

void MovePoint(TraceEditor& editor, const TracePoint& point) {
  Kernel& kernel = editor.kernel;
  const NetId net = NetOfTrace(kernel, point.trace);
  const Layer layer = CopperLayerAt(kernel, point);

  editor.BeginEdit(net);
  // Takes all bend points of the net at this place and layer, so that traces joined there move
  // together.
  kernel.MarkPointsAt(kPointSelected, kBendPoints, point.at, net, layer);
  MoveSelectedPoints(editor, point, layer, Anchor::At(point.at));
}

void DisconnectPin(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = editor.PickSegmentOrCancel(cursor);
  if (!hit) return;

  const auto end = NearerEnd(kernel, *hit, cursor);
  if (!end) return editor.dialogue.AlertMessage("PIN NOT FOUND");
  const Anchor home = kernel.GetTracePoint(end->trace, end->index)->anchor;
  // A bend end needs no release. Both refusals come before BeginEdit, so there is no edit to undo.
  if (!home.IsBend() && !kernel.CanReleasePoint(end->trace, end->index)) {
    return editor.dialogue.AlertMessage("CAN'T DISCONNECT THIS PIN");
  }

  editor.BeginEdit(NetOfTrace(kernel, hit->trace));
  // The point becomes a plain place before the drag; `home` keeps the old anchor for giving up.
  kernel.SetPointAnchor(end->trace, end->index, Anchor::At(end->at));
  MoveSelectedPoints(editor, *end, hit->layer, home);
}

void InsertPoints(TraceEditor& editor, Point cursor) {
  Kernel& kernel = editor.kernel;
  const auto hit = editor.PickSegmentOrCancel(cursor);
  if (!hit) return;

  const TraceId trace = hit->trace;
  editor.BeginEdit(NetOfTrace(kernel, trace));
  // New points go in before the old second point. If that was 3, the kept ones become 3, 4 and 5,
  // and `index` always names the one being dragged.
  int index = hit->second_point;
  while (kernel.AddTracePoint(trace, Anchor::At(cursor), hit->layer, hit->width, index,
                              kPointSelected)) {
    const auto landing = DragPoint(editor, trace, index, hit->layer);
    if (!landing) {
      kernel.DeleteTracePoint(trace, index);
      break;
    }

    // The next point starts where this one was put down.
    cursor = landing->at;
    // A point dropped on its neighbour would make a segment of no length. It is removed and
    // `index` stays, so the next one takes its place.
    if (std::ranges::count(NeighboursOf(kernel, trace, index), cursor) != 0) {
      kernel.DeleteTracePoint(trace, index);
      editor.dialogue.WarnMessage("POINT DELETED");
    } else {
      // Without clearing the flag, the next drag would carry this point along.
      kernel.SetPointFlags(trace, index++, ClearBits(kPointSelected));
    }
  }

  if (index != hit->second_point) editor.EndEdit(NetOfTrace(kernel, trace));
  editor.CancelEdit();
}

}  // namespace etchwork::editing::traces
