// The shortest tree through a set of places, grown one branch at a time by Prim's method, with
// distances taken along the axes.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "kernel/geometry.h"

namespace etchwork::host {

class SpanningTree {
 public:
  struct Site {
    int index = 0;  // The caller's; ascending.
    Point at;
    bool joined = false;

    bool operator==(const Site&) const = default;
  };

  struct Branch {
    Site in_tree;
    Site added;
  };

  // Takes the sites as they are now. While they differ from those that it knows only by further
  // joined ones, what it has worked out is kept, so that a step stays one pass over the sites.
  void Follow(const std::vector<Site>& sites);

  // Joins the site that lies nearest to the tree; among equals the lowest indexes win. A tree
  // without a joined site starts at the first.
  std::optional<Branch> Grow();

 private:
  // How a site outside the tree is best reached.
  struct Approach {
    int site = 0;
    int from = 0;
    int distance = std::numeric_limits<int>::max();
  };

  bool IsContinuedBy(const std::vector<Site>& sites) const;
  void Join(int site);

  std::vector<Site> sites_;
  std::vector<Approach> outside_;
};

}  // namespace etchwork::host
