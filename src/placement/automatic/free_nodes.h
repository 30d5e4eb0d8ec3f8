// The nodes of a grid on which one component, in one rotation, would find room.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "placement/automatic/region.h"
#include "placement/grid.h"

namespace etchwork::placement {

class FreeNodes {
 public:
  // For the lower left corner of a box of that size, which must stay on the board and must not
  // touch what is taken.
  FreeNodes(GridLines lines, Point size, const Box& board, std::span<const Box> taken);

  // The free nodes of the region, each once: rectangle by rectangle, and in each row by row from
  // the bottom.
  std::vector<Point> GridCandidates(const Region& region) const;

  // The half side of the smallest square around the origin that holds a free node.
  std::optional<int> NearestRadius() const;

 private:
  // Calls `visit` with each node in the box and its place in `free_`.
  template <typename Visit>
  void ForNodesIn(const Box& box, Visit visit) const;

  void BuildObstacles(Point size, std::span<const Box> taken);

  GridLines lines_;
  Box room_;                // The nodes outside it are too near the board's edge, or beyond.
  std::vector<bool> free_;  // Row by row.
};

}  // namespace etchwork::placement
