/*
 * Compares the incremental spanning tree with a plain search over all pairs of sites. In each step
 * the tree is shown the present list with Follow and then asked for one branch with Grow, and the
 * test marks the new site as joined itself. Now and then it also changes another site, so the tree
 * must notice changes that it did not make.
 */
#include "host/board/spanning_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace etchwork::host {
namespace {

using Site = SpanningTree::Site;

// Tries every pair. Gives the index of the new site and of the one that it joins.
std::optional<std::pair<int, int>> SlowStep(const std::vector<Site>& sites) {
  // Distance, new site, joined site: tuples compare from left to right, so equal distances are
  // settled by the lower new index and then by the lower joined one. The distance is that of
  // horizontal plus vertical way, for instance 3 + 4 = 7 from 1,2 to 4,6.
  std::optional<std::tuple<int, int, int>> best;
  for (const Site& added : sites) {
    for (const Site& in_tree : sites) {
      if (added.joined || !in_tree.joined) continue;
      const Point way = added.at - in_tree.at;
      const std::tuple step(std::abs(way.x) + std::abs(way.y), added.index, in_tree.index);
      best = std::min(best.value_or(step), step);
    }
  }
  if (!best) return std::nullopt;
  return std::pair(std::get<1>(*best), std::get<2>(*best));
}

TEST(SpanningTree, AgreesWithTryingEveryPairWhileTheCallerMeddles) {
  std::minstd_rand random;
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  SpanningTree tree;
  for (int round = 0; round < 20; ++round) {
    // A small grid gives many ties.
    std::vector<Site> sites;
    for (int index = 0; index < 30; ++index)
      sites.push_back({index, {below(8), below(8)}, index == 0});

    while (const auto expected = SlowStep(sites)) {
      tree.Follow(sites);
      const SpanningTree::Branch branch = tree.Grow().value();
      ASSERT_EQ(std::pair(branch.added.index, branch.in_tree.index), *expected);
      // A site's index is also its place in the vector.
      sites[branch.added.index].joined = true;
      // One time in four, a site from 1 to 29 is joined or cut loose at random. Site 0 is spared,
      // so there is at all times a tree to grow from.
      if (below(4) == 0) sites[1 + below(29)].joined = below(2) == 0;
    }
    tree.Follow(sites);
    // With no loose site left there is nothing to add.
    EXPECT_FALSE(tree.Grow());
  }
}

}  // namespace
}  // namespace etchwork::host
