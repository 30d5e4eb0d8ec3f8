// The shape of the memory router's tracks.
#pragma once

#include <optional>
#include <vector>

#include "router/field/routing_field.h"

namespace etchwork::router {

// Lets one piece of code serve rows and columns: it works on a row, and a column is a row with x
// and y exchanged.
enum class Axis { kRow, kColumn };

constexpr Point AsRow(Axis axis, Point point) {
  return axis == Axis::kRow ? point : Point{point.y, point.x};
}

inline Layer LayerAlong(Axis axis, const RoutingField& field) {
  return axis == Axis::kRow ? field.Hor() : field.Ver();
}

// The six points of a track that leaves the line between two pads, passes all that lies on it, and
// comes back. The line runs rightwards or upwards. Nothing if it is clear, or if neither side is.
std::optional<std::vector<Point>> FindDogleg(const RoutingField& field, Axis axis,
                                             const Segment& line, int width);

}  // namespace etchwork::router
