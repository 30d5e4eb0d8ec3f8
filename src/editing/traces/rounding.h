// The geometry of rounded corners. An arc is stored as chords of 15 degrees.
#pragma once

#include <optional>
#include <vector>

#include "kernel/geometry.h"
#include "modules/vectors.h"

namespace etchwork::editing::traces {

// The way on from the end of a trace to the cursor.
struct RoundedLead {
  std::vector<Point> bends;  // Between the two; none for a plain line.
  Vector heading;            // In which it arrives.
};

// `heading` is that of the trace at `from`; one of no length gives a plain line. A square corner
// goes straight on and then turns by 90 degrees; any other turns at once until it faces `to`.
RoundedLead RoundLead(Point from, Vector heading, Point to, int radius, bool square);

struct Corner {
  Point before;
  Point at;
  Point after;
};

struct RoundedCorner {
  std::vector<Point> bends;  // In place of the corner.
  double radius = 0;
};

// False where the trace goes straight on or back, or a leg has no length.
bool CanRound(const Corner& corner);

// The arc leaves each leg `reach` from the corner, or as far as the shorter leg allows.
RoundedCorner RoundCorner(const Corner& corner, double reach);

}  // namespace etchwork::editing::traces
