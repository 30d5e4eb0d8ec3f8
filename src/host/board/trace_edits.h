// Changes that range over the traces of a page: tidying, moving points together, working marks.
#pragma once

#include <optional>

#include "host/board/database.h"

namespace etchwork::host {

// Removes repeated points, and then the traces that have fewer than two.
void TidyNetTraces(TraceStore& traces, PageId page, NetId net);

void ChangeAllPoints(TraceStore& traces, PageId page, const TraceStore::PointChange& change);
void ChangeMatchingFlags(TraceStore& traces, PageId page, FlagTest test, FlagChange change);

struct PointQuery {
  int kinds = 0;  // Bits.
  Point at;
  std::optional<NetId> net;
  LayerFilter layer = LayerFilter::Any();
};

// Adds `mark` to such points of the current page and selects their traces. False when there is
// none.
bool MarkPointsAt(Database& database, const PointQuery& query, int mark);

// Makes the points of that kind which store `a` (and `b`, if given) the only selected ones, and
// their traces the only selected traces.
void SelectPointsOn(TraceStore& traces, PageId page, PointKind kind, int a, std::optional<int> b);

// Whether the segments at the net's selected points lie on more than one layer.
bool SelectionChangesLayer(const TraceStore& traces, PageId page, NetId net);

// One step of the flood that finds out what is connected. False when the trace does not exist.
bool MarkTouchingTraces(Database& database, TraceId id, NetId net, int distance);

void MarkLayerPair(TraceStore& traces, PageId page, Layer first, Layer second);

}  // namespace etchwork::host
