// The shapes of nets: the connections that are still open, and markers on nodes.
#pragma once

#include <vector>

#include "host/board/database.h"
#include "host/screen/shape.h"

namespace etchwork::host {

struct NodeMarker {
  int colour = 0;
  int reach = 3;  // Pixels.
};

// The nets that have one of the flags in `set`. An empty set stands for the usual one.
std::vector<const StoredNet*> NetsOfSet(const Database& database, int set);

// With a red marker on each node that could not be routed.
void ConnectionShapes(const Database& database, const StoredNet& net, const ShapeSink& sink);

void NodeMarkerShapes(const Database& database, const StoredNet& net, NodeMarker marker,
                      FlagTest marks, const ShapeSink& sink);

}  // namespace etchwork::host
