// TraceOp: reading traces and points, searching for them and picking them.
#include <algorithm>

#include "host/board/trace_geometry.h"
#include "host/services/traces.h"
#include "kernel/result_fields.h"

namespace etchwork::host {
namespace {

// The reach of a pick on the screen. TakePick multiplies it by the zoom, so a zoom of 5 gives a
// tolerance of 10.
constexpr int kPickPixels = 2;

std::optional<PointAddress> TakePointAddress(const TraceStore& traces, Call& call) {
  // Both arguments are consumed even if the trace does not exist; only then are the trace and the
  // index checked. A result that is present therefore always names an existing point.
  const PointAddress address{traces.Find(call.Take<TraceId>()), call.TakeNumber()};
  if (!address.trace || !address.trace->HasPoint(address.index)) return std::nullopt;
  return address;
}

bool GivePlacedPoint(const Database& database, std::optional<PointAddress> address,
                     RecordResult& record) {
  if (!address) return false;
  // A point stores an anchor, whose position has to be worked out from the database and may not be
  // available. This is settled before the record is touched.
  const std::optional<Point> at = database.PositionOf(address->trace->At(address->index).anchor());
  if (!at) return false;

  // This writes the stored numbers into field1 and field2, and the position then replaces them.
  // The order of these steps must not be turned round.
  GiveStoredPoint(address, record);
  record.field1 = at->x;
  record.field2 = at->y;
  return true;
}

bool NextTraceFiltered(const TraceStore& traces, PageId page, Call& call) {
  // Taken ahead of the flag test, which is read inside the call below.
  const auto after = call.Take<TraceId>();
  return GiveTrace(traces.Next(page, after, call.TakeFlagTest()), call.record);
}

// An empty id as the start gives the first trace of the net, and the id of a found trace leads on
// to the next.
bool NextNetTrace(const TraceStore& traces, PageId page, TraceId after, Call& call) {
  return GiveTrace(traces.NextOfNet(page, after, call.Take<NetId>()), call.record);
}

bool FindTracePoint(const Database& database, Call& call) {
  const StoredTrace* trace = database.traces.Find(call.Take<TraceId>());
  // Points are numbered from 1, so a start of 0 or less begins at the first point.
  const int start = std::max(call.TakeNumber(), 1);
  const FlagTest test = call.TakeFlagTest();
  // A missing trace ends the loop before it begins, after the arguments have been read.
  for (int index = start; trace && trace->HasPoint(index); ++index) {
    if (!test.Matches(trace->At(index).flags)) continue;
    // A point that passes the test but has no position is skipped, and the search goes on with the
    // next index.
    if (GivePlacedPoint(database, PointAddress{trace, index}, call.record)) return true;
  }
  return false;
}

bool FindTraceAt(const TraceStore& traces, PageId page, Call& call) {
  // The two numbers come before the kind in the arguments, though the anchor lists the kind first.
  const auto [a, b] = call.TakePoint();
  const Anchor anchor{KindOfPoint(call.TakeNumber()), a, b};
  return GiveStoredPoint(traces.FindPointOn(page, anchor), call.record);
}

// Gathers what both picks need: three arguments, read in the order switch, layer filter, point,
// and the view, the shown layers and the display set from the kernel state.
TracePick TakePick(const KernelState& state, Call& call) {
  TracePick pick{.tolerance = kPickPixels * state.picture.view().zoom};
  pick.with_outline = call.TakeSwitch();
  pick.layer = call.TakeLayerFilter();
  pick.at = call.TakePoint();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    pick.shown_layers[layer] = state.layers[layer].shown;
  }

  // The editors narrow the set of displayed points for as long as they drag some.
  const int displayed = state.parameters.Get(kParamPointDisplaySet);
  // A set of 0 or of all kinds counts as no narrowing. Anything between restricts the pick by the
  // selection mark.
  if (displayed != 0 && displayed != kPointKindBits) pick.held_mark = kPointSelected;
  return pick;
}

// A segment is known by its starting point but reported by its end. For a start at index 2 the
// record describes point 3, while layer and width come from point 2, because a segment's
// properties are stored where it starts. The address passed in must have a point after it.
bool GiveSegment(const Database& database, std::optional<PointAddress> start,
                 RecordResult& record) {
  if (!start) return false;

  GivePlacedPoint(database, PointAddress{start->trace, start->index + 1}, record);
  // These two must follow the call above, which fills the same fields from the end point.
  record.field7 = LayerNumber(start->trace->At(start->index).layer);
  record.field8 = start->trace->At(start->index).width;
  return true;
}

// It tells the id even of a missing outline, so that one can be made.
bool GetBoardOutline(const Database& database, RecordResult& record) {
  const TraceId id = OutlineOf(database.pages.current());
  const StoredTrace* outline = database.traces.Find(id);
  // An extent can exist only if the outline does, so testing the extent is enough before the
  // outline's flags are read below.
  const std::optional<Box> extent = outline ? ExtentOf(database, *outline) : std::nullopt;
  record.id = id.number();
  record.flags = extent ? outline->flags : 0;
  PutResultBox(record, extent.value_or(Box{}));
  return extent.has_value();
}

// A point within the trace can be released only if the segments on both sides lie on one layer.
// With layers 1, 1, 2, 2 stored at four points, point 2 can go, but point 3 cannot, since the
// trace changes from layer 1 to 2 there.
bool CanReleasePoint(std::optional<PointAddress> address) {
  if (!address) return false;

  const auto [trace, index] = *address;
  const bool is_end = index == 1 || index == trace->PointCount();
  // The test for an end comes first and keeps the first point from asking for a point 0.
  return is_end || trace->At(index - 1).layer == trace->At(index).layer;
}

bool SegmentsTouch(Call& call) {
  // Four points and then the distance are read; the braces fix the order of the two points within
  // a segment, and the separate statements that of the segments.
  const Segment first{call.TakePoint(), call.TakePoint()};
  const Segment second{call.TakePoint(), call.TakePoint()};
  return ComeWithin(first, second, call.TakeNumber());
}

}  // namespace

bool GiveTrace(const StoredTrace* trace, RecordResult& record) {
  if (!trace) return false;

  // The trace's own id serves as next, since the searches for traces continue behind the id they
  // are given. Points differ: there next_index is already one further.
  record.id = record.next = trace->id.number();
  record.field1 = trace->PointCount();
  record.field2 = trace->net.number();
  record.field3 = trace->page.number();
  record.flags = trace->flags;
  return true;
}

// Gives the two numbers of the anchor as stored, which need not be coordinates. GivePlacedPoint
// builds on this and puts the position in their place.
bool GiveStoredPoint(std::optional<PointAddress> address, RecordResult& record) {
  if (!address) return false;

  const Vertex& point = address->trace->At(address->index);
  record.id = address->trace->id.number();
  record.field1 = point.a;
  record.field2 = point.b;
  record.field3 = record.index = address->index;
  record.next_index = address->index + 1;
  record.flags = point.flags;
  record.field7 = LayerNumber(point.layer);
  record.field8 = point.width;
  return true;
}

// The searches cannot change the kernel state, which is const here; what they find goes into the
// record alone. Searches by page use the current page.
bool ServeTraceSearch(const KernelState& state, TraceCode code, Call& call) {
  using enum TraceCode;
  const Database& database = state.database;
  const TraceStore& traces = database.traces;
  const PageId page = database.pages.current();
  RecordResult& record = call.record;
  switch (code) {
    case kGetTrace:
      return GiveTrace(traces.Find(call.Take<TraceId>()), record);
    case kNextTraceId:
      return GiveTrace(traces.Next(page, call.Take<TraceId>()), record);
    case kTraceOp27:
      return NextTraceFiltered(traces, page, call);
    case kTraceOp61:
      return NextNetTrace(traces, page, TraceId(), call);
    case kNextNetTrace:
      return NextNetTrace(traces, page, call.Take<TraceId>(), call);
    case kGetTracePoint:
      return GiveStoredPoint(TakePointAddress(traces, call), record);
    case kNextTracePoint:
      // Takes the same arguments as the case above, but gives the position in place of the stored
      // numbers, and fails if there is none.
      return GivePlacedPoint(database, TakePointAddress(traces, call), record);
    case kTraceOp26:
      return FindTracePoint(database, call);
    case kTraceOp20:
      return FindTraceAt(traces, page, call);
    case kTraceOp28:
      return GiveSegment(database, PickSegment(database, TakePick(state, call)), record);
    case kTraceOp29:
      return GivePlacedPoint(database, PickBendPoint(database, TakePick(state, call)), record);
    case kGetBoardOutline:
      return GetBoardOutline(database, record);
    case kTraceOp49:
      return CanReleasePoint(TakePointAddress(traces, call));
    case kTraceOp44:
      return SegmentsTouch(call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
