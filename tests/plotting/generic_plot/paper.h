// A nine-pin printer on paper of any size: reads the bytes of a printer plot back into dots.
#pragma once

#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace etchwork {

// Rows are 1/216 inch. The sheets lie end to end, without the room that a form feed skips.
class Paper {
 public:
  using Dot = std::pair<int, int>;  // Row and column.

  explicit Paper(std::string_view bytes);

  bool Inked(int row, int column) const { return dots_.contains({row, column}); }
  const std::set<Dot>& dots() const { return dots_; }
  const std::vector<int>& form_feeds() const { return form_feeds_; }  // Their rows.

  // Whether ink that touches, also by a corner, leads from that dot to one so many columns away.
  bool Reaches(Dot start, int columns) const;

 private:
  std::set<Dot> dots_;
  std::vector<int> form_feeds_;
};

}  // namespace etchwork
