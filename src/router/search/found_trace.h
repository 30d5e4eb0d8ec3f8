// A connection on its way from the search to the tables: its corners, in cells.
#pragma once

#include <cstddef>
#include <vector>

#include "router/field/routing_field.h"

namespace etchwork::router {

struct FoundPoint {
  Point cell;
  Layer layer{};  // Of the leg that starts here; at the last point, of the leg that arrives.
  bool via = false;

  bool operator==(const FoundPoint&) const = default;
};

// From the source to the target.
using FoundTrace = std::vector<FoundPoint>;

// A connection with more corners is given up.
inline constexpr std::size_t kFoundTraceCapacity = 200;

// Tells the shaping steps whether a leg between two cells has room for the track.
struct TrackRoom {
  const RoutingField& field;
  int width;

  bool CellSegmentFree(Point from, Point to, Layer layer) const {
    return !field.SegmentBlocked({CoordOf(from), CoordOf(to)}, layer, width);
  }
  bool CellChordFree(Point from, Point to, Layer layer) const {
    return !field.SegmentBlockedWide({CoordOf(from), CoordOf(to)}, layer, width);
  }
};

}  // namespace etchwork::router
