/*
 * Reorders the holes of one tool in place, either by repeated search for the nearest hole or by a
 * sort into lines that are run in alternate directions.
 */
#include "plotting/drill_tape/hole_order.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace etchwork::plotting {

// Holes before next are final. Equal distances keep the earliest candidate, and the work grows
// with the square of the hole count.
void SortByDistance(std::vector<Point>& holes) {
  for (std::size_t next = 1; next < holes.size(); ++next) {
    const Point from = holes[next - 1];
    std::size_t nearest = next;
    int shortest = std::numeric_limits<int>::max();
    for (std::size_t candidate = next; candidate < holes.size(); ++candidate) {
      const Point way = holes[candidate] - from;
      if (const int length = std::abs(way.x) + std::abs(way.y); length < shortest) {
        shortest = length;
        nearest = candidate;
      }
    }
    std::swap(holes[next], holes[nearest]);
  }
}

void SortByCoordinate(std::vector<Point>& holes, SortAxis axis) {
  const auto line_and_place = [axis](Point hole) {
    return axis == SortAxis::kRowsAlongX ? std::pair{hole.y, hole.x} : std::pair{hole.x, hole.y};
  };
  const auto line = [&](Point hole) { return line_and_place(hole).first; };
  std::ranges::sort(holes, {}, line_and_place);

  bool backwards = false;
  for (auto start = holes.begin(); start != holes.end(); backwards = !backwards) {
    // A line holds only exactly equal coordinates. Along X, (1,0) (5,0) (2,9) (7,9) becomes (1,0)
    // (5,0) (7,9) (2,9).
    const auto end = std::ranges::upper_bound(start, holes.end(), line(*start), {}, line);
    if (backwards) std::reverse(start, end);
    start = end;
  }
}

}  // namespace etchwork::plotting
