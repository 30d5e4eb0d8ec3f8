/*
 * Marks which crossings of two sets of grid lines can take the least corner of a box of a given
 * size. The constructor frees the nodes whose box stays on the board and then blocks those whose
 * box would meet a taken one; the queries only read these marks. ForNodesIn walks the grid row by
 * row for all of them and supplies the index into free_.
 */
#include "placement/automatic/free_nodes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace etchwork::placement {
namespace {

constexpr std::size_t kMostCandidates = 4000;  // A node counts each time that a rectangle holds it.

}  // namespace

// With a board from 0 to 1000 and a size of 200, room_ ends at 799, so the far side lies at 999,
// inside the edge.
FreeNodes::FreeNodes(GridLines lines, Point size, const Box& board, std::span<const Box> taken)
    : lines_(std::move(lines)),
      room_{board.least, board.greatest - size - Point{1, 1}},
      free_(lines_[kX].size() * lines_[kY].size()) {
  BuildObstacles(size, taken);
}

template <typename Visit>
void FreeNodes::ForNodesIn(const Box& box, Visit visit) const {
  const auto& [columns, rows] = lines_;
  const auto first_from = [](const LineList& lines, int value) -> std::size_t {
    return std::lower_bound(lines.begin(), lines.end(), value) - lines.begin();
  };

  const std::size_t first_column = first_from(columns, box.least.x);
  // The + 1 takes in a line that lies on the greatest side. The lines must be in rising order for
  // lower_bound.
  const std::size_t end_column = first_from(columns, box.greatest.x + 1);
  const std::size_t end_row = first_from(rows, box.greatest.y + 1);
  for (std::size_t row = first_from(rows, box.least.y); row < end_row; ++row) {
    for (std::size_t column = first_column; column < end_column; ++column) {
      visit(Point{columns[column], rows[row]}, row * columns.size() + column);
    }
  }
}

void FreeNodes::BuildObstacles(Point size, std::span<const Box> taken) {
  ForNodesIn(room_, [this](Point, std::size_t place) { free_[place] = true; });
  for (const Box& box : taken) {
    // With a size of 50, a box from 300 to 400 blocks the nodes from 250 to 400: touching counts
    // as meeting.
    const Box obstacle{box.least - size, box.greatest};
    ForNodesIn(obstacle, [this](Point, std::size_t place) { free_[place] = false; });
  }
}

std::vector<Point> FreeNodes::GridCandidates(const Region& region) const {
  std::vector<Point> candidates;
  std::vector<bool> listed(free_.size());
  std::size_t found = 0;
  for (const Box& rectangle : region) {
    ForNodesIn(rectangle, [&](Point node, std::size_t place) {
      // The order of the tests matters: blocked nodes do not use up the limit, repeated ones do.
      if (!free_[place] || ++found > kMostCandidates || listed[place]) return;
      listed[place] = true;
      candidates.push_back(node);
    });
  }
  return candidates;
}

std::optional<int> FreeNodes::NearestRadius() const {
  std::optional<int> nearest;
  ForNodesIn(room_, [&](Point node, std::size_t place) {
    // Node (-300, 120) has radius 300, half the side of the smallest square around the origin that
    // holds it.
    const int radius = std::max(std::abs(node.x), std::abs(node.y));
    if (free_[place]) nearest = std::min(radius, nearest.value_or(radius));
  });
  return nearest;
}

}  // namespace etchwork::placement
