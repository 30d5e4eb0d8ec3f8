// Sorts the items of one kind into heaps: sets of items alike in shape and place, whatever their
// nets. Items of one heap give the same verdict against any item of another net, and an error that
// is found again changes nothing; so a pass need compare only one item of a heap, the first that
// it comes to of another net than the item at hand, and of items alike in net too only the first.
// Copper heaped on one spot, as after a wirelist import, then costs no more than one item there.
#pragma once

#include <vector>

#include "check/processor/primitive.h"

namespace etchwork::check {

class Heaps {
 public:
  // The heaps are numbered in the order of their first items.
  explicit Heaps(const std::vector<Primitive>& items);

  int HeapCount() const { return static_cast<int>(heaps_.size()); }
  int First(int heap) const { return heaps_[heap].first; }

  // Whether the heap has an item whose index is `from` or more. `before` is HeapsBefore(from).
  bool ReachesTo(int heap, int from, int before) const {
    return heap >= before || heaps_[heap].last >= from;
  }
  // How many heaps begin before the item `from`.
  int HeapsBefore(int from) const;

  // In the order of the files, every item but those with an earlier one alike in net too.
  const std::vector<int>& Leaders() const { return leaders_; }

  // The first of the heap's items whose index is `from` or more and whose net is not `net`; or
  // kNone.
  static constexpr int kNone = -1;
  int FirstFrom(int heap, int from, int net) const {
    const Heap& items = heaps_[heap];
    if (items.first == items.last)
      return items.first >= from && items.net != net ? items.first : kNone;
    return LaterFrom(heap, from, net);
  }

 private:
  struct Heap {
    int first = 0;
    int last = 0;
    int net = 0;    // Of the first.
    int begin = 0;  // Where its items begin in `members_`.
  };

  struct Member {
    int item = 0;
    int net = 0;
    int other_net = 0;  // The place in `members_` of the heap's next item of another net.
  };

  void ListMembers(const std::vector<Primitive>& items, const std::vector<int>& heap_of);
  int LaterFrom(int heap, int from, int net) const;
  int End(int heap) const;

  std::vector<Heap> heaps_;
  std::vector<Member> members_;  // Of the heaps of more than one item, each in turn, ascending.
  std::vector<int> leaders_;
};

}  // namespace etchwork::check
