// A found path, and the points of the trace that it becomes.
#pragma once

#include <initializer_list>
#include <vector>

#include "editing/grid_router/grid_router.h"
#include "editing/grid_router/route_nets.h"

namespace etchwork::editing::grid_router {

// Cells from the start to the end; the corners lie between them.
struct Path {
  Point start;
  Point end;
  std::vector<Point> corners;
  int layer = 0;  // Index in the pair, of a path found on one layer.
};

struct PathElement {
  std::optional<PinId> pin;  // Else a cell.
  Point cell;
  int layer = 0;  // Index in the pair.
  bool via = false;
};

// Marks the net's copper on the pair as the targets of its searches. True when it has any.
bool MarkOwnCopper(GridRouter& router, NetId net, const LayerPair& pair);

// A node of the tree net joins the tree, and its cell becomes a target when asked. Gives the cell.
Point SeedNode(GridRouter& router, int node, bool as_target = true);

// The tree of the net begins with its connected nodes. False when none is connected.
bool SeedConnectedNodes(GridRouter& router, NetId net, bool as_targets);

// The start pin, the corners with their layers and vias, and the end: a pin of the net when one
// is there, which then becomes `end_node`.
std::vector<PathElement> BuildPointList(GridRouter& router, NetId net, int start_node,
                                        const Path& path, const LayerPair& pair, int& end_node);

// Adds the trace to the net, marks the pins that it reaches as connected, and follows it in the
// grid unless that is left to the caller.
std::optional<TraceId> WriteTrace(GridRouter& router, NetId net,
                                  const std::vector<PathElement>& points, const LayerPair& pair,
                                  bool follow_in_grid = true);

// After a connection: on success a node leaves the failed list once it is connected, and all of the
// net's nodes do when none is left open; on failure the nodes join it.
void UpdateFailedList(GridRouter& router, NetId net, std::initializer_list<int> nodes,
                      bool success);
void ReportTrace(GridRouter& router, std::optional<TraceId> trace);
NetResult RouteConnectionsMemory(GridRouter& router, NetId net, const LayerPair& pair);

}  // namespace etchwork::editing::grid_router
