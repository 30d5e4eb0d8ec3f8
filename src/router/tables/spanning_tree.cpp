#include "router/tables/spanning_tree.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace etchwork::router {
namespace {

// The best way known from the tree to a node that is still outside. The least is the next to join.
struct Link {
  int distance = std::numeric_limits<int>::max();
  int parent = 0;
  int node = 0;

  bool operator<(const Link& other) const {
    return std::tie(distance, parent, node) < std::tie(other.distance, other.parent, other.node);
  }
};

// A difference in y weighs half as much as one in x.
int TreeDistance(Point a, Point b) { return std::abs(a.x - b.x) / 2 + std::abs(a.y - b.y) / 4; }

}  // namespace

void BuildSpanningTree(std::span<NodeRecord> nodes) {
  std::vector<Link> outside;
  for (int node = 1; node < std::ssize(nodes); ++node) outside.push_back({.node = node});

  int newest = 0;
  while (!outside.empty()) {
    for (Link& link : outside) {
      const int distance = TreeDistance(nodes[newest].At(), nodes[link.node].At());
      link = std::min(link, Link{distance, newest, link.node});
    }
    const auto nearest = std::min_element(outside.begin(), outside.end());
    newest = nearest->node;
    nodes[newest].parent = nearest->parent;
    outside.erase(nearest);
  }
}

}  // namespace etchwork::router
