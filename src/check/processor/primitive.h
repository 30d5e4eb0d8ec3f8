// Pads and segments in the one form in which they are compared, and the verdict on a pair.
#pragma once

#include <optional>

#include "check/check_records.h"

namespace etchwork::check {

// Either all that lies within `radius` of the line, or the rectangle that reaches so far to each
// side of it. The line of a round pad has no length.
struct Primitive {
  Segment line;
  int radius = 0;
  bool square = false;
  int net = 0;

  Box Extent() const { return line.AsBox().Grown(radius); }
};

Primitive PrimitiveOf(const CheckPad& pad);
Primitive PrimitiveOf(const CheckTrace& trace);

struct Violation {
  bool touching = false;
  Point at;
};

// A gap that equals the clearance is a violation. Two items of one net never make one.
std::optional<Violation> FindViolation(const Primitive& first, const Primitive& second,
                                       int clearance);

}  // namespace etchwork::check
