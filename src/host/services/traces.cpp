// TraceOp: making, changing and deleting traces and their points.
#include "host/services/traces.h"

#include "host/board/flag_byte.h"
#include "host/board/trace_edits.h"
#include "host/services/drawing.h"
#include "host/services/services.h"

namespace etchwork::host {
namespace {

bool DeleteTrace(KernelState& state, Call& call) {
  const auto id = call.Take<TraceId>();
  // The picture is unmarked while the trace still exists, because TraceSource gives no shapes once
  // it is gone. Only a successful Delete then puts the id into record.next.
  state.picture.Unmark(TraceSource(state.database, id), CurrentStyle(state));
  if (!state.database.traces.Delete(id)) return false;

  call.record.next = id.number();
  return true;
}

bool AttachTraceToNet(TraceStore& traces, Call& call) {
  // Taken in a statement of its own: C++ does not fix the order in which function arguments are
  // evaluated, and the trace has to be read before the net.
  const auto id = call.Take<TraceId>();
  return traces.Attach(id, call.Take<NetId>());
}

bool AddTracePoint(TraceStore& traces, Call& call) {
  const auto id = call.Take<TraceId>();
  const int position = call.TakeNumber();
  // Braced initialisers run from left to right, so the words are read as flags, layer, width, a
  // and b.
  const Vertex point{.flags = call.TakeNumber(),
                     .layer = call.TakeLayer(),
                     .width = LowByte(call.TakeNumber()),
                     .a = call.TakeNumber(),
                     .b = call.TakeNumber()};
  const std::optional<int> index = traces.InsertPoint(id, position, point);
  // Reports the index that InsertPoint gave, not the position asked for. When there is none, &&
  // stops before *index is read and the call fails.
  return index && GiveStoredPoint(PointAddress{traces.Find(id), *index}, call.record);
}

bool DeleteTracePoint(TraceStore& traces, Call& call) {
  const auto id = call.Take<TraceId>();
  return traces.DeletePoint(id, call.TakeNumber());
}

// For the calls whose arguments name a point and then say what becomes of it.
bool ChangePoint(TraceStore& traces, Call& call, void (*change)(Vertex&, Call&)) {
  const auto id = call.Take<TraceId>();
  const int index = call.TakeNumber();
  // A call that ends after the index is refused before the store is asked. The change reads its
  // words only when the store runs it on the point.
  return call.ArgumentsLeft() > 0 &&
         traces.ChangePoint(id, index, [&](Vertex& point) { change(point, call); });
}

void SetPointKind(Vertex& point, Call& call) {
  point.flags =
      FlagChange{call.TakeNumber() & kPointKindBits, kPointKindBits}.AppliedTo(point.flags);
}

void SetPointFlags(Vertex& point, Call& call) {
  point.flags = call.TakeFlagChange().AppliedTo(point.flags);
}

void SetSegmentStyle(Vertex& point, Call& call) {
  point.layer = call.TakeLayer();
  point.width = LowByte(call.TakeNumber());
}

void SetPointValues(Vertex& point, Call& call) {
  point.a = call.TakeNumber();
  point.b = call.TakeNumber();
}

bool MoveMarkedPoints(TraceStore& traces, PageId page, Call& call) {
  const int mark = call.TakeNumber();
  const auto [a, b] = call.TakePoint();
  const Anchor target{KindOfPoint(call.TakeNumber()), a, b};
  ChangeAllPoints(traces, page, [&](Vertex& point) {
    // One shared bit is enough: mark 6 picks a point with flags 2, since 6 & 2 is 2, while mark 0
    // picks none. The call succeeds even then.
    if (point.flags & mark) point.Fasten(target);
  });
  return true;
}

bool SwapPointTargets(TraceStore& traces, PageId page, Call& call) {
  const PointKind kind = KindOfPoint(call.TakeNumber());
  const Anchor first{kind, call.TakeNumber(), call.TakeNumber()};
  const Anchor second{kind, call.TakeNumber(), call.TakeNumber()};
  ChangeAllPoints(traces, page, [&](Vertex& point) {
    // The else matters: with two separate tests, a point just fastened to second would match
    // second and go straight back to first.
    if (point.anchor() == first) {
      point.Fasten(second);
    } else if (point.anchor() == second) {
      point.Fasten(first);
    }
  });
  return true;
}

bool ServeTraceEdit(KernelState& state, TraceCode code, Call& call) {
  using enum TraceCode;
  TraceStore& traces = state.database.traces;
  const PageId page = state.database.pages.current();
  switch (code) {
    case kCreateTrace:
      return GiveTrace(traces.Create(call.Take<TraceId>(), page), call.record);
    case kDeleteTrace:
      return DeleteTrace(state, call);
    case kAttachTraceToNet:
      return AttachTraceToNet(traces, call);
    case kAddTracePoint:
      return AddTracePoint(traces, call);
    case kTraceOp12:
      return DeleteTracePoint(traces, call);
    case kTraceOp32:
      return ChangePoint(traces, call, SetPointKind);
    case kTraceOp34:
      return ChangePoint(traces, call, SetSegmentStyle);
    case kTraceOp36:
      return ChangePoint(traces, call, SetPointFlags);
    case kTraceOp60:
      return ChangePoint(traces, call, SetPointValues);
    case kTraceOp62:
      return MoveMarkedPoints(traces, page, call);
    case kTraceOp57:
      return SwapPointTargets(traces, page, call);
    case kTraceOp14:
      TidyNetTraces(traces, page, call.Take<NetId>());
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ServeTraceOp(KernelState& state, Call& call) {
  const auto code = call.Take<TraceCode>();
  // The groups are tried until one succeeds, so a code that its own group knows but fails on is
  // still offered to those behind. ServeTraceEdit's default takes no arguments, which leaves them
  // unread for the next group.
  return ServeTraceSearch(state, code, call) || ServeTraceEdit(state, code, call) ||
         ServeTraceMarks(state, code, call) || ServeTraceDrawing(state, code, call);
}

}  // namespace etchwork::host
