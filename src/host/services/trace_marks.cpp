// TraceOp: the working marks of traces and points, and the counts.
#include "host/board/trace_edits.h"
#include "host/services/traces.h"
#include "platform/packing.h"

namespace etchwork::host {
namespace {

// The change is taken from the call once, when the function object is made, and not for each
// point. The result can therefore be applied to many points, or to none, with the same arguments
// consumed.
TraceStore::PointChange TakePointFlagChange(Call& call) {
  return [change = call.TakeFlagChange()](Vertex& point) {
    point.flags = change.AppliedTo(point.flags);
  };
}

bool SetTraceFlags(TraceStore& traces, Call& call) {
  // The id is taken in a statement of its own, since the order of evaluation within the argument
  // list below is not fixed.
  const auto id = call.Take<TraceId>();
  return traces.ChangeFlags(id, call.TakeFlagChange());
}

bool SetMatchingTraceFlags(TraceStore& traces, PageId page, FlagTest test, Call& call) {
  // The flag test precedes the change among the arguments. It has been taken by the time this body
  // runs, because a caller evaluates its arguments before the call.
  ChangeMatchingFlags(traces, page, test, call.TakeFlagChange());
  return true;
}

bool SetTracePointFlags(TraceStore& traces, Call& call) {
  const auto id = call.Take<TraceId>();
  return traces.ChangePoints(id, TakePointFlagChange(call));
}

bool MarkPoints(Database& database, Call& call) {
  const int mark = call.TakeNumber();
  // The braces guarantee that number, point, net and layer filter are read in this order.
  PointQuery query{call.TakeNumber(), call.TakePoint(), call.Take<NetId>(), call.TakeLayerFilter()};
  // In the arguments a special number stands for any net; in the query an empty net does.
  if (query.net == kAnyNet) query.net.reset();
  return MarkPointsAt(database, query, mark);
}

bool SelectPoints(TraceStore& traces, Call& call) {
  const auto page = call.Take<PageId>();
  const PointKind kind = KindOfPoint(call.TakeNumber());
  const int a = call.TakeNumber();
  // The second number may be left out, and is then passed on as absent and not as zero.
  const auto b = call.ArgumentsLeft() > 0 ? std::optional(call.TakeNumber()) : std::nullopt;
  SelectPointsOn(traces, page, kind, a, b);
  return true;
}

bool MarkTouching(Database& database, Call& call) {
  const auto id = call.Take<TraceId>();
  const auto net = call.Take<NetId>();
  return MarkTouchingTraces(database, id, net, call.TakeNumber());
}

// The text becomes a row of packed words, one for each entry of by_layer and in its order. A layer
// without segments still gives a word, so the position tells the layer. Counts of 3, 0 and 5 at
// the front give the words 3, 0 and 5 there and add 8 to the total in field1. A count too great
// for a word is held at the limit.
void CountSegmentsByLayer(const TraceStore& traces, PageId page, Call& call) {
  SegmentCounts counts;
  for (const StoredTrace* trace : traces.OnPage(page)) {
    for (const Vertex& start : trace->SegmentStarts()) {
      ++counts.total;
      ++counts.by_layer[LayerNumber(start.layer)];
    }
  }
  call.record.field1 = SaturatedWord(counts.total);
  // The words are appended, so whatever text came with the call has to go first.
  call.text.clear();
  for (const int count : counts.by_layer) call.text += PackWord(SaturatedWord(count));
}

// A segment takes its layer and width from the point at which it starts. The old tally is dropped
// first, also when no segment is admitted.
void TallyTraceWidths(const TraceStore& traces, PageId page, LayerFilter layer, WidthTally& tally) {
  tally.Clear();
  for (const StoredTrace* trace : traces.OnPage(page)) {
    for (const Vertex& start : trace->SegmentStarts()) {
      if (layer.Admits(start.layer)) tally.Add(start.width);
    }
  }
}

// Three calls share a code, and are told apart by their arguments.
bool SurveyLayers(KernelState& state, PageId page, Call& call) {
  TraceStore& traces = state.database.traces;
  const auto [first, second] = call.TakePoint();
  // Numbers 1 and 2 mark the layer pair 1 and 2. With 0 and 0, a further argument is the layer
  // filter of a width tally; if none follows, the segments are counted by layer. The two numbers
  // must be taken before the remaining arguments can be judged.
  if (first != 0 || second != 0) {
    MarkLayerPair(traces, page, LayerOf(first), LayerOf(second));
  } else if (call.ArgumentsLeft() > 0) {
    TallyTraceWidths(traces, page, call.TakeLayerFilter(), state.width_tally);
  } else {
    CountSegmentsByLayer(traces, page, call);
  }
  return true;
}

bool CountTraces(const TraceStore& traces, Call& call) {
  constexpr int kTenthsOfAPercent = 1000;
  const int count = traces.Count(call.Take<PageId>());
  call.record.field1 = count;
  // The multiplication comes before the integer division; the other way round, each count below
  // kGreatestWord would give 0. The result is rounded down.
  call.record.field8 = kTenthsOfAPercent * count / kGreatestWord;
  return true;
}

}  // namespace

bool ServeTraceMarks(KernelState& state, TraceCode code, Call& call) {
  using enum TraceCode;
  TraceStore& traces = state.database.traces;
  const PageId page = state.database.pages.current();
  switch (code) {
    case kSetTraceFlags:
      return SetTraceFlags(traces, call);
    case kTraceOp38:
      return SetMatchingTraceFlags(traces, page, {}, call);
    case kTraceOp56:
      return SetMatchingTraceFlags(traces, page, call.TakeFlagTest(), call);
    case kTraceOp37:
      return SetTracePointFlags(traces, call);
    case kTraceOp39:
      // The change applies to the points of the given page, with no test of their flags.
      ChangeAllPoints(traces, page, TakePointFlagChange(call));
      return true;
    case kTraceOp18:
      return MarkPoints(state.database, call);
    case kTraceOp25:
      return SelectPoints(traces, call);
    case kTraceOp48:
      return SelectionChangesLayer(traces, page, call.Take<NetId>());
    case kTraceOp47:
      return MarkTouching(state.database, call);
    case kTraceOp63:
      return SurveyLayers(state, page, call);
    case kTraceOp2:
      // Answers from the tally that was filled last, be it by the survey of traces here or by the
      // width counts of SymbolOp. One of those calls has to come first for the answer to mean
      // anything.
      call.record.field1 = state.width_tally.Of(call.TakeNumber());
      return true;
    case kTraceOp10:
      return CountTraces(traces, call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
