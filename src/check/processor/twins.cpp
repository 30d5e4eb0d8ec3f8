/*
 * Groups items that are equal in shape, place and net, so that a search can go straight to the
 * first of a set from a given index on. The constructor finds the sets through a hash table and
 * records the first and last item of each; ListMembers adds the full lists only when some set has
 * more than one item.
 */
#include "check/processor/twins.h"

#include <algorithm>
#include <bit>

namespace etchwork::check {
namespace {

bool AreTwins(const Primitive& one, const Primitive& other) {
  return one.line == other.line && one.radius == other.radius && one.square == other.square &&
         one.net == other.net;
}

std::size_t HashOf(const Primitive& item) {
  std::size_t hash = 0;
  for (const int part : {item.line.from.x, item.line.from.y, item.line.to.x, item.line.to.y,
                         item.radius, static_cast<int>(item.square), item.net}) {
    // The cast to unsigned keeps a negative part from filling the upper half of the hash with
    // ones.
    hash = (hash ^ static_cast<unsigned>(part)) * 0x100000001B3U;
  }
  return hash;
}

}  // namespace

// The sets are found through a table of their first items, open and probed in turn.
Twins::Twins(const std::vector<Primitive>& items) {
  constexpr int kEmpty = -1;
  // At least half the places stay empty, so the probe below always comes to an end.
  const std::size_t room = std::bit_ceil(2 * items.size() + 1);
  std::vector<int> table(room, kEmpty);
  std::vector<int> set_of(items.size());
  for (int index = 0; index < std::ssize(items); ++index) {
    const Primitive& item = items[index];
    std::size_t slot = HashOf(item) & (room - 1);
    while (table[slot] != kEmpty && !AreTwins(items[table[slot]], item)) {
      slot = (slot + 1) & (room - 1);
    }
    if (table[slot] == kEmpty) {
      table[slot] = index;
      set_of[index] = SetCount();
      sets_.push_back({.first = index, .last = index, .net = item.net});
    } else {
      set_of[index] = set_of[table[slot]];
      sets_[set_of[index]].last = index;
    }
  }
  if (SetCount() < std::ssize(items)) ListMembers(set_of);
}

// Only sets of more than one item need the list.
void Twins::ListMembers(const std::vector<int>& set_of) {
  std::vector<int> counts(sets_.size());
  for (const int set : set_of) ++counts[set];
  for (int set = 1; set < SetCount(); ++set) {
    // Each set begins where the one before it ends: counts 2, 1, 3 give 0, 2, 3.
    sets_[set].begin = sets_[set - 1].begin + counts[set - 1];
  }
  members_.resize(set_of.size());
  std::vector<int> filled(sets_.size());
  for (int index = 0; index < std::ssize(set_of); ++index) {
    const int set = set_of[index];
    members_[sets_[set].begin + filled[set]++] = index;
  }
}

int Twins::LaterFrom(int set, int from) const {
  const auto end = set + 1 < SetCount() ? members_.begin() + sets_[set + 1].begin : members_.end();
  // Dereferenced without a check against `end`, which is why the set's last item must have an
  // index of `from` or more.
  return *std::lower_bound(members_.begin() + sets_[set].begin, end, from);
}

}  // namespace etchwork::check
