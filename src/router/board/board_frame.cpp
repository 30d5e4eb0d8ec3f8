/*
 * Paints the board's frame into the routing field, first the box around the outline and then the
 * outline itself if all its legs are octilinear. Otherwise the user gets a message in place of the
 * second step.
 */
#include "router/board/board_frame.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "router/field/copper.h"

namespace etchwork::router {
namespace {

constexpr std::size_t kMostFramePoints = 1000;

std::vector<Point> ReadOutline(Console& console, TraceId outline) {
  std::vector<Point> points;
  for (const TracePoint& point : console.kernel().TracePoints(outline)) {
    points.push_back(point.at);
    // The outline is cut off at 1000 points, and those read so far are still used.
    if (points.size() == kMostFramePoints) {
      console.Complain("Too complex board frame ... (HIT)");
      break;
    }
  }
  return points;
}

void PaintBox(RoutingField& field, const Box& box) {
  // The first corner comes again at the end to close the line.
  const Point corners[] = {box.least,
                           {box.greatest.x, box.least.y},
                           box.greatest,
                           {box.least.x, box.greatest.y},
                           box.least};
  PaintFrameLine(field, corners);
}

}  // namespace

// Without an outline, the edge of the field is the frame.
void PaintBoardFrame(Console& console, RoutingField& field) {
  if (const auto outline = console.kernel().GetBoardOutline()) {
    PaintBox(field, outline->box);
    const std::vector<Point> points = ReadOutline(console, outline->trace);
    // Looks for neighbours that are not octilinear to each other; reaching the end means there are
    // none.
    if (std::ranges::adjacent_find(points, std::not_fn(IsOctilinear)) == points.end()) {
      return PaintFrameLine(field, points);
    }
  }
  console.Complain("Created an alternate board frame ... (HIT)");
}

}  // namespace etchwork::router
