/*
 * Walks the traces of a page or net, reads them through const pointers and changes them through
 * the TraceStore by id. Selection, reach and layer use are recorded as flag bits on points and
 * traces. MarkPointsAt and MarkTouchingTraces only add marks, while SelectPointsOn and
 * MarkLayerPair decide theirs afresh for each trace on the page.
 */
#include "host/board/trace_edits.h"

#include <algorithm>
#include <set>

#include "host/board/trace_geometry.h"

namespace etchwork::host {
namespace {

// A segment lies on the layer of the point that starts it, so the layer of a trace's last point
// does not count.
bool UsesLayer(const StoredTrace& trace, Layer layer) {
  return std::ranges::count(trace.SegmentStarts(), layer, &Vertex::layer) > 0;
}

}  // namespace

void TidyNetTraces(TraceStore& traces, PageId page, NetId net) {
  for (const StoredTrace* trace : traces.OfNet(page, net)) {
    // Going backwards, a deletion shifts only points that have been compared already. Points A, A,
    // A, B lose the second and then the first, which leaves A, B. The later of two equal points
    // stays, and with it the layer and width of the segment that follows.
    for (int index = trace->PointCount() - 1; index >= 1; --index) {
      if (trace->At(index).anchor() == trace->At(index + 1).anchor()) {
        traces.DeletePoint(trace->id, index);
      }
    }
    // This comes after the deletions, which may have left a single point.
    if (trace->SegmentStarts().empty()) traces.Delete(trace->id);
  }
}

void ChangeAllPoints(TraceStore& traces, PageId page, const TraceStore::PointChange& change) {
  for (const StoredTrace* trace : traces.OnPage(page)) traces.ChangePoints(trace->id, change);
}

void ChangeMatchingFlags(TraceStore& traces, PageId page, FlagTest test, FlagChange change) {
  for (const StoredTrace* trace : traces.OnPage(page, test)) traces.ChangeFlags(trace->id, change);
}

bool MarkPointsAt(Database& database, const PointQuery& query, int mark) {
  TraceStore& traces = database.traces;
  const PageId page = database.pages.current();
  bool found = false;
  for (const auto* trace : query.net ? traces.OfNet(page, *query.net) : traces.OnPage(page)) {
    for (int index = 1; index <= trace->PointCount(); ++index) {
      const Anchor anchor = trace->At(index).anchor();
      // Each point kind is a bit of its own in `kinds`. A point whose anchor has no position does
      // not fit, since an empty optional equals no point.
      const bool fits = (static_cast<int>(anchor.kind) & query.kinds) &&
                        database.PositionOf(anchor) == query.at &&
                        trace->PointLiesOn(index, query.layer);
      if (!fits) continue;

      traces.ChangePoint(trace->id, index, [mark](Vertex& point) { point.flags |= mark; });
      traces.ChangeFlags(trace->id, SetBits(kTraceSelected));
      found = true;
    }
  }
  return found;
}

void SelectPointsOn(TraceStore& traces, PageId page, PointKind kind, int a, std::optional<int> b) {
  for (const StoredTrace* trace : traces.OnPage(page)) {
    bool has_selected_point = false;
    traces.ChangePoints(trace->id, [&](Vertex& point) {
      // Without `b` the point is compared with its own b, so that only the kind and `a` decide.
      const bool selected = point.anchor() == Anchor{kind, a, b.value_or(point.b)};
      point.flags = SetBitsIf(selected, kPointSelected).AppliedTo(point.flags);
      has_selected_point |= selected;
    });
    // The trace's mark depends on all its points, so it can be set only after they have been
    // visited.
    traces.ChangeFlags(trace->id, SetBitsIf(has_selected_point, kTraceSelected));
  }
}

bool SelectionChangesLayer(const TraceStore& traces, PageId page, NetId net) {
  std::set<Layer> layers;
  for (const StoredTrace* trace : traces.OfNet(page, net)) {
    for (int index = 1; index < trace->PointCount(); ++index) {
      const Vertex& start = trace->At(index);
      // One selected end is enough. If only the second of three points is selected, both segments
      // count, and the layers of points 1 and 2 are compared.
      if ((start.flags | trace->At(index + 1).flags) & kPointSelected) layers.insert(start.layer);
    }
  }
  return layers.size() > 1;
}

bool MarkTouchingTraces(Database& database, TraceId id, NetId net, int distance) {
  TraceStore& traces = database.traces;
  // The trace is marked first, so that the filter below drops it along with those reached earlier.
  if (!traces.ChangeFlags(id, SetBits(kTraceReached))) return false;

  TraceStore::Traces unreached = traces.OfNet(database.pages.current(), net);
  std::erase_if(unreached, [](const StoredTrace* trace) { return trace->flags & kTraceReached; });
  for (const TraceId touching : TouchingTraces(database, *traces.Find(id), unreached, distance)) {
    // kTraceReached keeps later steps from finding these traces again. kTraceNewlyReached is not
    // given to the trace that the step starts from.
    traces.ChangeFlags(touching, SetBits(kTraceNewlyReached | kTraceReached));
  }
  return true;
}

void MarkLayerPair(TraceStore& traces, PageId page, Layer first, Layer second) {
  for (const StoredTrace* trace : traces.OnPage(page)) {
    const bool on_first = UsesLayer(*trace, first);
    const bool on_second = UsesLayer(*trace, second);
    // A trace that uses both layers gets both marks. If the two layers are the same, so does a
    // trace that uses it.
    traces.ChangeFlags(trace->id, SetBitsIf(on_first || on_second, kTraceOnEitherLayer));
    traces.ChangeFlags(trace->id, SetBitsIf(on_first && on_second, kTraceOnBothLayers));
  }
}

}  // namespace etchwork::host
