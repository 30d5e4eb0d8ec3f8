/*
 * Turns the nodes of a net into sites with an index, a position and a joined state, and lets a
 * spanning tree choose the branches between them. OpenConnections does so in one go for a stored
 * net. BeginNetTree and GrowNetTree work step by step on the net kTreeNet, whose pins hold
 * coordinates, and keep their progress in its node marks. BeginNetTree has to come first;
 * FindTreeNode and NetTreeBox then read the same net.
 */
#include "host/board/connections.h"

#include <set>
#include <utility>

namespace etchwork::host {
namespace {

using Site = SpanningTree::Site;

// Lets a route on the 50-mil grid end on a pin that is off it.
constexpr int kTreeNodeReach = 25;

// Node indexes count from 1. Nodes without a position are left out, so a site's index can be
// greater than its place in the list. A null net gives no sites.
std::vector<Site> SitesOf(const Database& database, const StoredNet* net) {
  std::vector<Site> sites;
  for (int index = 1; net && index <= net->NodeCount(); ++index) {
    if (const auto at = NodePosition(database, *net, index)) {
      sites.push_back({index, *at, (net->At(index).marks & kNodeConnected) != 0});
    }
  }
  return sites;
}

std::vector<Site> TreeSites(const Database& database) {
  return SitesOf(database, database.nets.Find(kTreeNet));
}

}  // namespace

std::optional<Point> NodePosition(const Database& database, const StoredNet& net, int index) {
  if (!net.HasNode(index)) return std::nullopt;

  const PinId pin = net.At(index).pin;
  // In the tree net the component number is x and the pin number is y, as BeginNetTree stores
  // them.
  if (net.id == kTreeNet) return Point{pin.component.number(), pin.number};
  return database.PositionOf(pin);
}

std::optional<int> FindStrayNode(const Database& database, const StoredNet& net) {
  std::set<PinId> seen;
  for (int index = 1; index <= net.NodeCount(); ++index) {
    if (!net.HasNode(index)) continue;
    if (!NodePosition(database, net, index) || !seen.insert(net.At(index).pin).second) return index;
  }
  return std::nullopt;
}

std::vector<Segment> OpenConnections(const Database& database, const StoredNet& net) {
  std::vector<Site> sites = SitesOf(database, &net);

  // Un-routing leaves the mark behind, so it counts only where a trace bears it out.
  for (Site& site : sites) {
    const Anchor pin = Anchor::On(net.At(site.index).pin);
    site.joined = site.joined && database.traces.FindPointOn(kBoardPage, pin);
  }

  SpanningTree tree;
  tree.Follow(sites);
  std::vector<Segment> lines;
  while (const auto branch = tree.Grow()) lines.push_back({branch->in_tree.at, branch->added.at});
  return lines;
}

bool BeginNetTree(Database& database, NetId id) {
  const std::vector<Site> sites = SitesOf(database, database.nets.Find(id));
  StoredNet tree{.id = kTreeNet};
  if (!sites.empty()) {
    // As long as the source net, so that indexes agree in both. If node 2 of 3 dangles, the tree
    // net has a gap at 2 and the third node stays at 3.
    tree.nodes.assign(database.nets.Find(id)->nodes.size(), Node{.is_gap = true});
    for (const Site& site : sites) {
      tree.nodes[site.index - 1] = {.pin = {ComponentId(site.at.x), site.at.y}};
    }
    tree.nodes[sites.front().index - 1].marks = kNodeConnected;
  }
  // The old tree net goes first to free its id. An empty one is inserted even when there are no
  // sites.
  database.nets.Delete(kTreeNet);
  database.nets.Insert(std::move(tree));
  return !sites.empty();
}

std::optional<SpanningTree::Branch> GrowNetTree(Database& database, SpanningTree& memory) {
  memory.Follow(TreeSites(database));
  const std::optional<SpanningTree::Branch> branch = memory.Grow();
  if (!branch) return std::nullopt;

  // The next call reads its sites from these marks, so progress survives a fresh `memory`. Setting
  // the mark again on the end already in the tree changes nothing.
  for (const Site& end : {branch->in_tree, branch->added}) {
    database.nets.ChangeNodeMarks(kTreeNet, end.index, SetBits(kNodeConnected));
  }
  return branch;
}

std::optional<int> FindTreeNode(const Database& database, int start, Point near) {
  const Box window = PickWindow::Around(near, kTreeNodeReach).AsBox();
  std::optional<Site> nearest;
  for (const Site& site : TreeSites(database)) {
    if (site.index < start || !window.Contains(site.at)) continue;
    // Strictly nearer, so of two nodes at equal distance the lower index wins.
    if (!nearest || SquaredDistance(site.at, near) < SquaredDistance(nearest->at, near)) {
      nearest = site;
    }
  }
  return nearest ? std::optional(nearest->index) : std::nullopt;
}

Box NetTreeBox(const Database& database) {
  const std::vector<Site> sites = TreeSites(database);
  if (sites.empty()) return {};

  // Starts at a site, since a zero box would pull the origin in.
  Box box{sites.front().at, sites.front().at};
  for (const Site& site : sites) box = box.Joined(site.at);
  return box;
}

}  // namespace etchwork::host
