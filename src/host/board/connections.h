// Where the nodes of a net lie, and which connections between them are still to be made.
#pragma once

#include <optional>
#include <vector>

#include "host/board/database.h"
#include "host/board/spanning_tree.h"
#include "kernel/plane.h"

namespace etchwork::host {

// Nothing for a node that dangles.
std::optional<Point> NodePosition(const Database& database, const StoredNet& net, int index);

// The first node that dangles or repeats an earlier one.
std::optional<int> FindStrayNode(const Database& database, const StoredNet& net);

// The rat's nest: the shortest lines that join the net's loose nodes to its routed ones.
std::vector<Segment> OpenConnections(const Database& database, const StoredNet& net);

// Replaces the tree net by the positions of that net's nodes, the first of them in the tree. False,
// and the tree net is empty, when there are none.
bool BeginNetTree(Database& database, NetId id);

// Joins one more node of the tree net. `memory` only saves work from one step to the next.
std::optional<SpanningTree::Branch> GrowNetTree(Database& database, SpanningTree& memory);

// The nearest node of the tree net, from index `start` on, that lies within half a routing cell.
std::optional<int> FindTreeNode(const Database& database, int start, Point near);

// Around the tree net; all zeros when it is empty.
Box NetTreeBox(const Database& database);

}  // namespace etchwork::host
