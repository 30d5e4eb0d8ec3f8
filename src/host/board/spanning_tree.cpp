/*
 * Keeps for each site outside the tree the nearest joined site and its distance, and updates these
 * whenever a site joins. Follow supplies the sites and so must come before Grow.
 */
#include "host/board/spanning_tree.h"

#include <algorithm>
#include <cstdlib>

namespace etchwork::host {

void SpanningTree::Follow(const std::vector<Site>& sites) {
  if (!IsContinuedBy(sites)) {
    sites_ = sites;
    outside_.clear();
    for (int site = 0; site < std::ssize(sites); ++site) {
      sites_[site].joined = false;
      outside_.push_back({site});
    }
  }
  // A site that Grow has joined is known here already, so the caller's report of it costs no
  // second Join.
  for (int site = 0; site < std::ssize(sites); ++site) {
    if (sites[site].joined && !sites_[site].joined) Join(site);
  }
}

std::optional<SpanningTree::Branch> SpanningTree::Grow() {
  // When no site is joined yet, the first becomes the root. If it is the only one, nothing is left
  // outside and there is no branch.
  if (!sites_.empty() && outside_.size() == sites_.size()) Join(0);
  if (outside_.empty()) return std::nullopt;

  const Approach shortest = *std::ranges::min_element(outside_, {}, &Approach::distance);
  Join(shortest.site);
  return Branch{sites_[shortest.from], sites_[shortest.site]};
}

bool SpanningTree::IsContinuedBy(const std::vector<Site>& sites) const {
  return std::ranges::equal(sites_, sites, [](const Site& known, const Site& now) {
    return known.index == now.index && known.at == now.at && (now.joined || !known.joined);
  });
}

void SpanningTree::Join(int site) {
  sites_[site].joined = true;
  // The search needs outside_ in ascending order of site, and the site must still be in it. Both
  // callers join only sites that are outside.
  outside_.erase(std::ranges::lower_bound(outside_, site, {}, &Approach::site));

  const Point origin = sites_[site].at;
  for (Approach& approach : outside_) {
    const Point way = sites_[approach.site].at - origin;
    const int distance = std::abs(way.x) + std::abs(way.y);
    // Sites join in no fixed order, so a tie must be settled here: at equal distance, site 2
    // replaces site 6 as the origin even if it joined later.
    if (distance < approach.distance || (distance == approach.distance && site < approach.from)) {
      approach = {approach.site, site, distance};
    }
  }
}

}  // namespace etchwork::host
