// Where traces run: their segments with the positions looked up, and what lies under the cursor.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "host/board/database.h"
#include "kernel/plane.h"

namespace etchwork::host {

struct PlacedSegment {
  int index = 0;  // Of its first point.
  Segment line;
  Layer layer{};
  int width = 0;
  int end_flags = 0;  // Of both points together.
};

// Those that end at a dangling point are left out.
std::vector<PlacedSegment> SegmentsOf(const Database& database, const StoredTrace& trace);

// Around its points; nothing when none has a position.
std::optional<Box> ExtentOf(const Database& database, const StoredTrace& trace);

// Whether the two centre lines come within `distance` of each other.
bool ComeWithin(const Segment& a, const Segment& b, int distance);

// The other traces among `candidates` that share a via or a pin with `trace`, come within
// `distance` of it on a common layer, or have a via that near to it on any (or it one to them).
std::vector<TraceId> TouchingTraces(const Database& database, const StoredTrace& trace,
                                    const TraceStore::Traces& candidates, int distance);

struct TracePick {
  Point at;
  int tolerance = 0;
  LayerFilter layer = LayerFilter::Any();
  std::bitset<kLayerCount> shown_layers;
  bool with_outline = false;
  int held_mark = 0;  // Points that have it are being dragged, and are passed over.
};

// Both look at the current page. A hit on a shown layer beats one on a hidden layer; then the
// nearest wins, and then the first. A segment is named by its first point.
std::optional<PointAddress> PickSegment(const Database& database, const TracePick& pick);
std::optional<PointAddress> PickBendPoint(const Database& database, const TracePick& pick);

}  // namespace etchwork::host
