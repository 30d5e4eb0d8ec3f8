// The geometry of a manual measurement: the two picked items and the gap between them. All lengths
// are in board units.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "kernel/geometry.h"
#include "kernel/layers.h"
#include "modules/vectors.h"

namespace etchwork::check {

// The shapes that have a line of their own. Vias, pads and arcs are point items.
enum class ItemKind { kTraceItem = 0, kConductorLine = 1, kRectangleSide = 2, kConductorArc = 3 };

struct ArcPath {
  Vector centre;
  double radius = 0;
  double start = 0;  // Degrees, within the first turn.
  double sweep = 0;  // Degrees; below 0 clockwise.
};

struct MeasurementItem {
  ItemKind kind = ItemKind::kTraceItem;
  bool is_point = false;
  Vector reference;  // The centre of a point item; on a segment only where the rubber band starts.

  // Of a segment: its midpoint and half the way along it, either way round.
  Vector centre;
  Vector half;
  double half_length_squared = 0.1;  // Never 0, so that it can divide.
  int width = 0;
  Layer layer{};

  std::array<int, kLayerCount> sizes{};  // Of a point item on each layer.
  int net = 0;                           // 0 when it has none.
  std::optional<ArcPath> arc;            // Of an arc, along which its point follows the cursor.

  bool HasLength() const { return half != Vector{}; }
};

// A via or a pad, taken as round.
MeasurementItem PadItem(Point centre, const std::array<int, kLayerCount>& sizes, int net);

// `reference` is the end that the rubber band starts from.
MeasurementItem SegmentItem(ItemKind kind, Point reference, Point other, int width, Layer layer,
                            int net);

// Start and sweep are in the kernel's quarter degrees. Its point lies towards the cursor, or at its
// start when the cursor is on the centre.
MeasurementItem ArcItem(const Arc& arc, int width, Layer layer, int net, Point cursor);

// Where the rubber band of a first item starts while the cursor moves. The point of an arc follows
// the cursor along it and is kept when the cursor leaves the arc's sweep or sits on its centre.
Point TrackFirstItem(MeasurementItem& item, Point cursor);

// The parameter of the point on the segment nearest `point`, from -1 to 1.
double ProjectOnto(const MeasurementItem& segment, Vector point);

// Between two segments' centre lines.
double SegmentPairDistance(const MeasurementItem& first, const MeasurementItem& second);

struct Clearance {
  bool on_different_layers = false;  // Of two segments: no value.
  double gap = 0;                    // Never below 0.
  std::optional<Layer> layer;        // None when no layer of the two pads is shown.
  bool same_net = false;
};

// `shown` is indexed by layer number.
Clearance ComputeClearance(const MeasurementItem& first, const MeasurementItem& second,
                           const std::bitset<kLayerCount>& shown);

}  // namespace etchwork::check
