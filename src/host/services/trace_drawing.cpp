// TraceOp: the drawing calls.
#include "host/scene/trace_shapes.h"
#include "host/services/drawing.h"
#include "host/services/traces.h"

namespace etchwork::host {
namespace {

// An offset that is left out reads as none, so this serves the plain call too.
bool DrawTraceAt(KernelState& state, Call& call) {
  const auto id = call.Take<TraceId>();
  const int points = call.TakeNumber();
  // The source made by TraceSource passes over a missing trace in silence, so the trace is looked
  // up here to let the caller know.
  if (!state.database.traces.Find(id)) return false;

  // Id and point count already stand in variables, so the offset is sure to be the third thing
  // read from the call.
  DrawObject(state, call, TraceSource(state.database, id, points, call.TakePoint()));
  return true;
}

bool DrawMatchingTraces(KernelState& state, Call& call) {
  const Database& database = state.database;
  const FlagTest test = call.TakeFlagTest();
  // The flag test is copied into the source, while the current page is asked for whenever the
  // source runs. DrawNetTraces differs: its page comes from the arguments and is fixed.
  DrawObject(state, call, [&database, test](const DrawingStyle& style, const ShapeSink& sink) {
    for (const StoredTrace* trace : database.traces.OnPage(database.pages.current(), test)) {
      TraceShapes(database, *trace, style, sink);
    }
  });
  return true;
}

bool DrawNetTraces(KernelState& state, Call& call) {
  const Database& database = state.database;
  const auto page = call.Take<PageId>();
  const int points = call.TakeNumber();
  // The arguments are taken here, ahead of the drawing, and copied into the source. Running the
  // source more than once thus consumes nothing from the call.
  const auto net = call.Take<NetId>();
  DrawObject(state, call, [=, &database](const DrawingStyle& style, const ShapeSink& sink) {
    for (const StoredTrace* trace : database.traces.OfNet(page, net)) {
      TraceShapes(database, *trace, style, sink, points);
    }
  });
  return true;
}

}  // namespace

// The source holds a reference to the database, which must outlive it, and copies of the rest. It
// looks the trace up by id on each run, so it holds no pointer that an edit of the traces could
// leave dangling.
ShapeSource TraceSource(const Database& database, TraceId id, int points, Point offset) {
  return [=, &database](const DrawingStyle& style, const ShapeSink& sink) {
    if (const StoredTrace* trace = database.traces.Find(id)) {
      TraceShapes(database, *trace, style, sink, points, offset);
    }
  };
}

bool ServeTraceDrawing(KernelState& state, TraceCode code, Call& call) {
  using enum TraceCode;
  switch (code) {
    // Both codes read the same arguments; the second merely has an offset to give.
    case kDrawTrace:
    case kTraceOp43:
      return DrawTraceAt(state, call);
    case kTraceOp41:
      return DrawMatchingTraces(state, call);
    case kTraceOp42:
      return DrawNetTraces(state, call);
    default:
      return false;
  }
}

}  // namespace etchwork::host
