/*
 * Groups items of equal shape and place and prepares the lookups that let a pass skip repeats. The
 * constructor numbers the heaps through a hash table, then either makes every item a leader or has
 * ListMembers lay the items out heap by heap. LaterFrom and HeapsBefore search by halves, so they
 * depend on ascending item indexes within a heap and on heaps numbered by their first items.
 */
#include "check/processor/heaps.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace etchwork::check {
namespace {

bool AreAlike(const Primitive& one, const Primitive& other) {
  return one.line == other.line && one.radius == other.radius && one.square == other.square;
}

std::uint64_t Packed(int high, int low) {
  // The low half is made unsigned before it is widened; otherwise a negative value would overwrite
  // the high half with ones.
  return std::uint64_t{static_cast<std::uint32_t>(high)} << 32 | static_cast<std::uint32_t>(low);
}

// Mixed to the last bit, as the table takes its places from the low bits.
std::uint64_t HashOf(const Primitive& item) {
  const auto& [from, to] = item.line;
  std::uint64_t hash = 0;
  // The net is left out, since items that differ only in net must land in the same heap.
  for (const std::uint64_t part : {Packed(from.x, from.y), Packed(to.x, to.y),
                                   Packed(item.radius, static_cast<int>(item.square))}) {
    hash = (hash ^ part) * 0x9E37'79B9'7F4A'7C15U;
    hash ^= hash >> 29;
  }
  return hash;
}

}  // namespace

// The heaps are found through an open table of their first items, probed in turn. Each entry
// keeps the upper half of the item's hash beside it, so that most misses need no look at an item.
Heaps::Heaps(const std::vector<Primitive>& items) {
  constexpr std::uint64_t kEmpty = 0;
  // A power of two lets a mask stand in for the remainder, and at least half the table stays
  // empty, so each probe ends: 3 items ask for 7 places and get 8.
  const std::size_t room = std::bit_ceil(2 * items.size() + 1);
  std::vector<std::uint64_t> table(room, kEmpty);
  std::vector<int> heap_of(items.size());
  heaps_.reserve(items.size());
  for (int index = 0; index < std::ssize(items); ++index) {
    const Primitive& item = items[index];
    const std::uint64_t hash = HashOf(item);
    const std::uint64_t tag = hash & ~std::uint64_t{0xFFFF'FFFF};
    std::size_t slot = hash & (room - 1);
    const auto first_of = [&table](std::size_t at) { return static_cast<int>(table[at]) - 1; };
    while (table[slot] != kEmpty && ((table[slot] & ~std::uint64_t{0xFFFF'FFFF}) != tag ||
                                     !AreAlike(items[first_of(slot)], item))) {
      slot = (slot + 1) & (room - 1);
    }
    if (table[slot] == kEmpty) {
      // The index is stored plus 1, so that an entry for item 0 with a tag of zero still differs
      // from kEmpty.
      table[slot] = tag | static_cast<std::uint32_t>(index + 1);
      heap_of[index] = HeapCount();
      heaps_.push_back({.first = index, .last = index, .net = item.net});
    } else {
      heap_of[index] = heap_of[first_of(slot)];
      heaps_[heap_of[index]].last = index;
    }
  }

  // With one item in each heap `members_` stays empty; FirstFrom then answers from the heap itself
  // and never calls LaterFrom.
  if (HeapCount() == std::ssize(items)) {
    leaders_.resize(items.size());
    std::iota(leaders_.begin(), leaders_.end(), 0);
  } else {
    ListMembers(items, heap_of);
  }
}

void Heaps::ListMembers(const std::vector<Primitive>& items, const std::vector<int>& heap_of) {
  std::vector<int> counts(heaps_.size());
  for (const int heap : heap_of) ++counts[heap];
  for (int heap = 1; heap < HeapCount(); ++heap) {
    heaps_[heap].begin = heaps_[heap - 1].begin + counts[heap - 1];
  }
  members_.resize(items.size());
  std::vector<int> filled(heaps_.size());
  for (int index = 0; index < std::ssize(items); ++index) {
    const int heap = heap_of[index];
    members_[heaps_[heap].begin + filled[heap]++] = {.item = index, .net = items[index].net};
  }

  std::vector<bool> led(items.size(), true);
  for (int heap = 0; heap < HeapCount(); ++heap) {
    const int begin = heaps_[heap].begin;
    const int end = End(heap);
    // Runs backwards because each place copies the answer of the next one of its net. Nets 5, 5, 7
    // at places 0 to 2 of a heap ending at 3 get 2, 2, 3, where 3 means that no other net follows.
    for (int place = end - 1; place >= begin; --place) {
      const bool same = place + 1 < end && members_[place + 1].net == members_[place].net;
      members_[place].other_net = same ? members_[place + 1].other_net : place + 1;
    }
    if (end - begin == 1) continue;

    std::vector<Member> by_net(members_.begin() + begin, members_.begin() + end);
    // A stable sort keeps items of one net in ascending order, so the earliest of them stays a
    // leader: of nets 5, 7, 5 only the third item is dropped.
    std::ranges::stable_sort(by_net, {}, &Member::net);
    for (int place = 1; place < std::ssize(by_net); ++place) {
      if (by_net[place].net == by_net[place - 1].net) led[by_net[place].item] = false;
    }
  }
  for (int index = 0; index < std::ssize(items); ++index) {
    if (led[index]) leaders_.push_back(index);
  }
}

int Heaps::LaterFrom(int heap, int from, int net) const {
  const auto begin = members_.begin() + heaps_[heap].begin;
  const auto end = members_.begin() + End(heap);
  const auto found = std::ranges::lower_bound(begin, end, from, {}, &Member::item);
  if (found == end) return kNone;
  if (found->net != net) return found->item;
  // The item found has the unwanted net, so one step goes past its whole run to the next item of
  // another net.
  return found->other_net == End(heap) ? kNone : members_[found->other_net].item;
}

int Heaps::HeapsBefore(int from) const {
  return static_cast<int>(std::ranges::lower_bound(heaps_, from, {}, &Heap::first) -
                          heaps_.begin());
}

int Heaps::End(int heap) const {
  return heap + 1 < HeapCount() ? heaps_[heap + 1].begin : static_cast<int>(members_.size());
}

}  // namespace etchwork::check
