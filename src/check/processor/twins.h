// Sorts the items of one kind into sets of twins: items alike in every respect, net included.
// Twins give the same verdict against any other item, and an error that is found again changes
// nothing; so a pass need look at only the first twin that it comes to.
#pragma once

#include <vector>

#include "check/processor/primitive.h"

namespace etchwork::check {

class Twins {
 public:
  // The sets are numbered in the order of their first items.
  explicit Twins(const std::vector<Primitive>& items);

  int SetCount() const { return static_cast<int>(sets_.size()); }
  int First(int set) const { return sets_[set].first; }
  int Last(int set) const { return sets_[set].last; }
  int Net(int set) const { return sets_[set].net; }

  // The first of the set's items whose index is `from` or more. The last must be one.
  int FirstFrom(int set, int from) const {
    return sets_[set].first >= from ? sets_[set].first : LaterFrom(set, from);
  }

 private:
  void ListMembers(const std::vector<int>& set_of);
  int LaterFrom(int set, int from) const;

  struct Set {
    int first = 0;
    int last = 0;
    int net = 0;
    int begin = 0;  // Where its items begin in `members_`.
  };

  std::vector<Set> sets_;
  std::vector<int> members_;  // The items of each set in turn, in ascending order.
};

}  // namespace etchwork::check
