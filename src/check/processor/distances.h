// How near two shapes come, and where. Each routine answers only when they come within a
// threshold. Distances and places are cut to whole mils.
#pragma once

#include <array>
#include <optional>

#include "kernel/plane.h"

namespace etchwork::check {

struct Approach {
  int distance = 0;

  // A point of each shape. Of parallel segments: opposite ends of the stretch that they share.
  Point first;
  Point second;

  Point Middle() const { return Box::Spanning(first, second).Centre(); }
};

// The right side, the left side, the side at the start and the side at the end.
using Rectangle = std::array<Segment, 4>;

// Around a centre line, which must have a length.
Rectangle RectEdges(const Segment& centre_line, int half_width);

std::optional<Approach> PointSegDistance(const Segment& segment, Point point, int threshold);

// A segment may have no length, so these serve for points too. A rectangle counts with its area.
std::optional<Approach> SegSegDistance(const Segment& first, const Segment& second, int threshold);
std::optional<Approach> RectSegDistance(const Rectangle& rectangle, const Segment& segment,
                                        int threshold);
std::optional<Approach> RectRectDistance(const Rectangle& first, const Rectangle& second,
                                         int threshold);

}  // namespace etchwork::check
