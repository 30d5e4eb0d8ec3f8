// A net as the router holds it: its pins (nodes) and its traces (branches).
#pragma once

#include <optional>
#include <vector>

#include "kernel/ids.h"
#include "router/tables/legs.h"
#include "router/tables/pad.h"

namespace etchwork::router {

// Nodes and branches that are connected share a group, which has the least of their numbers. Nodes
// start with 1, 2, 3 and loaded branches above this, so a group above it reaches no pin.
inline constexpr int kLooseGroups = 10000;

struct NodeRecord {
  PinId pin;
  Pad pad;
  std::optional<Layer> only_layer;  // None for a through pad.
  int group = 0;
  int parent = 0;  // The index of its parent in the spanning tree.

  Point At() const { return pad.place.origin; }
  bool LiesOn(Layer layer) const { return !only_layer || only_layer == layer; }
};

struct BendPoint {
  Point at;
  Layer layer{};  // Of the leg that starts here; at the last point, of the leg that arrives.
  int width = 0;
  bool via = false;
};

enum class BranchEnd { kFirst, kLast };
inline constexpr BranchEnd kBranchEnds[] = {BranchEnd::kFirst, BranchEnd::kLast};

// It has two points or more. Leg k runs from point k to point k + 1.
struct BranchRecord {
  std::vector<BendPoint> points;
  int group = 0;

  int LegCount() const { return static_cast<int>(points.size()) - 1; }
  Segment Leg(int index) const { return {points[index].at, points[index + 1].at}; }
  Box Extent() const;

  BendPoint& EndPoint(BranchEnd end) {
    return end == BranchEnd::kFirst ? points.front() : points.back();
  }
  const BendPoint& EndPoint(BranchEnd end) const {
    return end == BranchEnd::kFirst ? points.front() : points.back();
  }
};

struct NetRecord {
  NetId id;
  bool supply = false;    // Routed with the supply width, not the signal width.
  bool selected = false;  // The passes work on it.
  std::vector<NodeRecord> nodes;
  std::vector<BranchRecord> branches;  // The newest first.
  std::vector<Pad> copper_areas;

  int NodeCount() const { return static_cast<int>(nodes.size()); }
  int PointCount() const;
  int RoutedConnections() const;

  // The first node exactly there; with a layer, the first whose pad lies on it.
  const NodeRecord* NodeAt(Point at, std::optional<Layer> layer = {}) const;
  bool ThroughPadAt(Point at) const;
  bool NetViaAt(Point at) const;

  // Whether all its legs lie on the two routing layers.
  bool IsOnRoutingLayers() const;
};

}  // namespace etchwork::router
