/*
 * Puts typed calls in front of the kernel's trace service, for editing, searching, marking,
 * counting and drawing traces and their points. Requests pass through TraceOp, and where an answer
 * is more than yes or no it is read from the binding's record straight afterwards. Three Ask
 * helpers build the record into a trace, a stored point or a placed point. The walks keep no list:
 * each step asks the kernel again, starting from the previous item. Marks and the width tally stay
 * in the kernel between calls, so some methods depend on what earlier ones left there.
 */
#include "kernel/traces.h"

#include <string>

#include "kernel/codes/traces.h"
#include "kernel/result_fields.h"
#include "platform/packing.h"

namespace etchwork {
namespace {

using enum TraceCode;

// Fixes the service and takes the code as a TraceCode, so a code of another service does not
// compile here. The Ask helpers forward their values unchanged, which is why the first of them
// must be the code.
template <typename... Values>
bool TraceOp(Binding& binding, TraceCode code, const Values&... values) {
  return binding.Call(Service::kTraceOp, code, values...);
}

template <typename... Values>
std::optional<Trace> AskTrace(Binding& binding, const Values&... values) {
  if (!TraceOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return Trace{.id = TraceId(record.id),
               .net = NetId(record.field2),
               .page = PageId(record.field3),
               .flags = record.flags,
               .point_count = record.field1};
}

// Keeps the two anchor numbers raw, since their meaning depends on the kind. With flags 36 (32 +
// 4) the kind is a pin, so field1 is the component and field2 the pin number; with flags 1 they
// are x and y.
template <typename... Values>
std::optional<StoredPoint> AskStoredPoint(Binding& binding, const Values&... values) {
  if (!TraceOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return StoredPoint{.trace = TraceId(record.id),
                     .index = record.index,
                     .anchor = {KindOfPoint(record.flags), record.field1, record.field2},
                     .flags = record.flags,
                     .layer = LayerOf(record.field7),
                     .width = record.field8};
}

// Gives coordinates in place of the anchor, so the result tells that a point is on a via or pin
// but not on which one. Use GetTracePoint to learn that.
template <typename... Values>
std::optional<TracePoint> AskPlacedPoint(Binding& binding, const Values&... values) {
  if (!TraceOp(binding, values...)) return std::nullopt;

  const RecordResult& record = binding.record();
  return TracePoint{.trace = TraceId(record.id),
                    .index = record.index,
                    .at = ResultPoint(record),
                    .kind = KindOfPoint(record.flags),
                    .flags = record.flags,
                    .layer = LayerOf(record.field7),
                    .width = record.field8};
}

}  // namespace

std::optional<TraceId> TraceCalls::CreateTrace(TraceId id) {
  if (!TraceOp(binding_, kCreateTrace, id)) return std::nullopt;
  // Read from the record rather than from the argument, so a caller who named no id learns which
  // one the trace got.
  return TraceId(binding_.record().id);
}

bool TraceCalls::DeleteTrace(TraceId trace) { return TraceOp(binding_, kDeleteTrace, trace); }

bool TraceCalls::AttachTraceToNet(TraceId trace, NetId net) {
  return TraceOp(binding_, kAttachTraceToNet, trace, net);
}

void TraceCalls::TidyNetTraces(NetId net) { TraceOp(binding_, kTraceOp14, net); }

std::optional<Trace> TraceCalls::GetTrace(TraceId trace) {
  return AskTrace(binding_, kGetTrace, trace);
}

std::optional<Trace> TraceCalls::NextTraceId(TraceId after) {
  return AskTrace(binding_, kNextTraceId, after);
}

std::optional<Trace> TraceCalls::NextTraceFiltered(TraceId after, FlagTest test) {
  return AskTrace(binding_, kTraceOp27, after, test);
}

std::optional<Trace> TraceCalls::FirstNetTrace(NetId net) {
  return AskTrace(binding_, kTraceOp61, net);
}

std::optional<Trace> TraceCalls::NextNetTrace(TraceId after, NetId net) {
  return AskTrace(binding_, kNextNetTrace, after, net);
}

Walk<Trace> TraceCalls::Traces(FlagTest test) {
  // The previous id is passed as it is, without adding one as the walk over texts does: this
  // search starts behind the id it is given.
  return Walk<Trace>([this, test](const Trace* previous) {
    return NextTraceFiltered(previous ? previous->id : TraceId(), test);
  });
}

Walk<Trace> TraceCalls::NetTraces(NetId net) {
  return Walk<Trace>([this, net](const Trace* previous) {
    // The first step needs a call of its own, because NextNetTrace continues from a trace and
    // there is none yet.
    return previous ? NextNetTrace(previous->id, net) : FirstNetTrace(net);
  });
}

std::optional<BoardOutline> TraceCalls::GetBoardOutline() {
  if (!TraceOp(binding_, kGetBoardOutline)) return std::nullopt;

  const RecordResult& record = binding_.record();
  return BoardOutline{.trace = TraceId(record.id), .box = ResultBox(record), .flags = record.flags};
}

std::optional<int> TraceCalls::AddTracePoint(TraceId trace, const Anchor& anchor, Layer layer,
                                             int width, int position, int marks) {
  // Kind and marks share one number, so kind bits in `marks` are dropped. For a via (2) with marks
  // 36, 36 & ~7 leaves 32 and the flags become 34. Unmasked, they would be 38, and KindOfPoint
  // would read the 4 as a pin.
  const int flags = static_cast<int>(anchor.kind) | (marks & ~kPointKindBits);
  if (!TraceOp(binding_, kAddTracePoint, trace, position, flags, layer, width, anchor.a,
               anchor.b)) {
    return std::nullopt;
  }
  // With kAppend the caller cannot know the index beforehand, so it comes from the record.
  return binding_.record().index;
}

bool TraceCalls::DeleteTracePoint(TraceId trace, int index) {
  return TraceOp(binding_, kTraceOp12, trace, index);
}

bool TraceCalls::SetSegmentStyle(TraceId trace, int index, Layer layer, int width) {
  return TraceOp(binding_, kTraceOp34, trace, index, layer, width);
}

bool TraceCalls::SetPointKind(TraceId trace, int index, PointKind kind) {
  return TraceOp(binding_, kTraceOp32, trace, index, kind);
}

bool TraceCalls::SetPointValues(TraceId trace, int index, int a, int b) {
  // The pair is sent as a Point even when it is no position: pin 3 of component 12 goes as {12,
  // 3}.
  return TraceOp(binding_, kTraceOp60, trace, index, Point{a, b});
}

bool TraceCalls::SetPointAnchor(TraceId trace, int index, const Anchor& anchor) {
  // These are two separate calls. If the first fails, the second is not sent; if the second fails,
  // the kind has already been set, so false does not mean that the point is unchanged.
  return SetPointKind(trace, index, anchor.kind) &&
         SetPointValues(trace, index, anchor.a, anchor.b);
}

void TraceCalls::MoveMarkedPoints(int mark, const Anchor& anchor) {
  TraceOp(binding_, kTraceOp62, mark, anchor.a, anchor.b, anchor.kind);
}

void TraceCalls::SwapPointTargets(const Anchor& first, const Anchor& second) {
  // Only the first kind is sent, and the numbers of `second` are read by it. Given a via and a
  // pin, the pin's component number would pass for a via.
  TraceOp(binding_, kTraceOp57, first.kind, first.a, first.b, second.a, second.b);
}

std::optional<StoredPoint> TraceCalls::GetTracePoint(TraceId trace, int index) {
  return AskStoredPoint(binding_, kGetTracePoint, trace, index);
}

std::optional<TracePoint> TraceCalls::NextTracePoint(TraceId trace, int index) {
  return AskPlacedPoint(binding_, kNextTracePoint, trace, index);
}

Walk<StoredPoint> TraceCalls::StoredPoints(TraceId trace) {
  return Walk<StoredPoint>([this, trace](const StoredPoint* previous) {
    // Reads index 1, 2, 3 and so on until a read fails, so no point count is needed and dangling
    // points are included.
    return GetTracePoint(trace, previous ? previous->index + 1 : 1);
  });
}

Walk<TracePoint> TraceCalls::TracePoints(TraceId trace) {
  return Walk<TracePoint>([this, trace](const TracePoint* previous) {
    // Searches from the index onwards with an empty test. NextTracePoint would not do here, since
    // it fails on a dangling point and would end the walk there.
    return FindTracePoint(trace, previous ? previous->index + 1 : 1, {});
  });
}

Walk<TraceSegment> TraceCalls::TraceSegments(TraceId trace) {
  return Walk<TraceSegment>(
      [this, trace](const TraceSegment* previous) -> std::optional<TraceSegment> {
        // Neighbouring segments share a point, so the search resumes at the previous segment's
        // end, not behind it.
        auto from = FindTracePoint(trace, previous ? previous->to.index : 1, {});
        while (from) {
          const auto to = FindTracePoint(trace, from->index + 1, {});
          // A gap in the indexes means that a dangling point lies between, and then there is no
          // segment to give. With points 1, 2, 4 and 5 placed and 3 dangling, the walk gives 1-2,
          // rejects 2 with 4, moves on to 4 and gives 4-5. When no further point is found, `from`
          // becomes empty and the loop ends.
          if (to && to->index == from->index + 1) return TraceSegment{*from, *to};
          from = to;
        }
        return std::nullopt;
      });
}

std::optional<TracePoint> TraceCalls::FindTracePoint(TraceId trace, int start, FlagTest test) {
  return AskPlacedPoint(binding_, kTraceOp26, trace, start, test);
}

std::optional<StoredPoint> TraceCalls::FindTraceAt(const Anchor& anchor) {
  return AskStoredPoint(binding_, kTraceOp20, anchor.a, anchor.b, anchor.kind);
}

std::optional<SegmentHit> TraceCalls::PickSegment(Point at, LayerFilter layer,
                                                  WithOutline outline) {
  const auto end = AskPlacedPoint(binding_, kTraceOp28, outline, layer, at);
  if (!end) return std::nullopt;
  // The kernel answers with the segment's second point: index 5 means the segment from 4 to 5. The
  // values are matched by position, so their order must follow the fields of SegmentHit.
  return SegmentHit{end->trace, end->index, end->at, end->flags, end->layer, end->width};
}

std::optional<TracePoint> TraceCalls::PickBendPoint(Point at, LayerFilter layer,
                                                    WithOutline outline) {
  return AskPlacedPoint(binding_, kTraceOp29, outline, layer, at);
}

bool TraceCalls::SetTraceFlags(TraceId trace, FlagChange change) {
  return TraceOp(binding_, kSetTraceFlags, trace, change);
}

void TraceCalls::SetAllTraceFlags(FlagChange change) { TraceOp(binding_, kTraceOp38, change); }

void TraceCalls::ChangeMatchingTraceFlags(FlagTest test, FlagChange change) {
  TraceOp(binding_, kTraceOp56, test, change);
}

// Keep `change` off bits 1, 2 and 4, which hold the kind. A via point (2) that gained 4 would have
// 6, and KindOfPoint takes that for a pin.
bool TraceCalls::SetPointFlags(TraceId trace, int index, FlagChange change) {
  return TraceOp(binding_, kTraceOp36, trace, index, change);
}

bool TraceCalls::SetTracePointFlags(TraceId trace, FlagChange change) {
  return TraceOp(binding_, kTraceOp37, trace, change);
}

void TraceCalls::SetAllPointFlags(FlagChange change) { TraceOp(binding_, kTraceOp39, change); }

bool TraceCalls::MarkPointsAt(int mark, int kinds, Point at, std::optional<NetId> net,
                              LayerFilter layer) {
  // `kinds` is a sum of PointKind bits, so 6 stands for vias and pins. A missing net is sent as
  // kAnyNet, because the argument has a fixed place before the layer.
  return TraceOp(binding_, kTraceOp18, mark, kinds, at, net.value_or(kAnyNet), layer);
}

void TraceCalls::SelectPointsOn(ComponentId component, PageId page) {
  // A component is reached through its pins: the kind is kPin, but no pin number goes with it. The
  // PinId overload uses the same code and kind and names one pin.
  TraceOp(binding_, kTraceOp25, page, PointKind::kPin, component);
}

void TraceCalls::SelectPointsOn(ViaId via, PageId page) {
  TraceOp(binding_, kTraceOp25, page, PointKind::kVia, via);
}

void TraceCalls::SelectPointsOn(PinId pin, PageId page) {
  TraceOp(binding_, kTraceOp25, page, PointKind::kPin, pin);
}

// The answer is the success of the call itself, as in CanReleasePoint and SegmentsTouch, so "no"
// and a call that failed look the same.
bool TraceCalls::SelectionChangesLayer(NetId net) { return TraceOp(binding_, kTraceOp48, net); }

bool TraceCalls::CanReleasePoint(TraceId trace, int index) {
  return TraceOp(binding_, kTraceOp49, trace, index, LayerFilter::Any());
}

void TraceCalls::MarkTouchingTraces(TraceId trace, NetId net, int distance) {
  // The distance is brought into the range of a word first, so a very large one stays large
  // instead of wrapping round.
  TraceOp(binding_, kTraceOp47, trace, net, SaturatedWord(distance));
}

void TraceCalls::MarkLayerPair(Layer first, Layer second) {
  TraceOp(binding_, kTraceOp63, first, second);
}

bool TraceCalls::SegmentsTouch(Point a1, Point a2, Point b1, Point b2, int distance) {
  return TraceOp(binding_, kTraceOp44, a1, a2, b1, b2, SaturatedWord(distance));
}

TraceCount TraceCalls::CountTraces(PageId page) {
  TraceOp(binding_, kTraceOp10, page);
  // Field8 is the usage in tenths of a percent: 253 means 25.3%.
  return {binding_.record().field1, binding_.record().field8};
}

SegmentCounts TraceCalls::CountSegmentsByLayer() {
  // Three methods share this code and differ in their arguments: a pair of layers marks traces,
  // two zeros count segments, and two zeros with a layer filter tally widths.
  TraceOp(binding_, kTraceOp63, 0, 0);
  SegmentCounts counts{.total = binding_.record().field1};
  // These bytes are packed words, not text. The count for layer n starts at byte n * sizeof(Word),
  // with layers numbered from 0.
  const std::string words = binding_.GetKernelString();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    counts.by_layer[layer] = UnpackWord(words, layer * sizeof(Word));
  }
  return counts;
}

void TraceCalls::TallyTraceWidths(LayerFilter layer) { TraceOp(binding_, kTraceOp63, 0, 0, layer); }

// Reads one entry of the tally that TallyTraceWidths left in the kernel, so that call has to come
// first.
int TraceCalls::GetWidthTally(int width) {
  TraceOp(binding_, kTraceOp2, SaturatedWord(width));
  return binding_.record().field1;
}

// The default of 7 matches every kind of point and so draws the whole trace. Passing
// kPointSelected draws just the segments with a selected end.
bool TraceCalls::DrawTrace(TraceId trace, int points) {
  return TraceOp(binding_, kDrawTrace, trace, points);
}

bool TraceCalls::DrawTraceAt(TraceId trace, Point offset, int points) {
  return TraceOp(binding_, kTraceOp43, trace, points, offset);
}

void TraceCalls::DrawNetTraces(NetId net, int points, PageId page) {
  // The order sent is page, points, net, the reverse of the parameters.
  TraceOp(binding_, kTraceOp42, page, points, net);
}

void TraceCalls::DrawMatchingTraces(FlagTest test) { TraceOp(binding_, kTraceOp41, test); }

}  // namespace etchwork
