#include "router/field/copper.h"

#include <utility>
#include <vector>

namespace etchwork::router {
namespace {

// A pad blocks the cells of its box grown by the margin, but holds only those nearer than the
// clearance. The rest it may share with a neighbour, whose wide track needs them for its band to
// get in. It keeps tracks off all the cells it blocks, and off those whose centres lie so near its
// copper that a track of the usual width there would not keep the spacing, which the margin,
// rounded to cells, misses beside a pad off the grid or a little wider than usual.
constexpr int kPadMargin = 5;
constexpr int kPadClearance = 12;
constexpr double kPadReach = kSpacing + kUsualTrack / 2.0;

// What a piece of copper takes up on one layer.
struct Footprint {
  Layer layer;
  CellPatch blocked;
  CellPatch held;
  std::vector<CellPatch> too_near = {};  // For another track's own cells.
};

using Brush = void (*)(RoutingField&, const Footprint&);

void Paint(RoutingField& field, const Footprint& copper) {
  field.SetObstacle(copper.blocked, copper.layer);
  field.Hold(copper.held, copper.layer);
  for (const CellPatch& near : copper.too_near) field.KeepTracksOff(near, copper.layer);
}

void PaintAsPad(RoutingField& field, const Footprint& copper) {
  Paint(field, copper);
  field.SetPadBit(copper.blocked, copper.layer);
}

// A lifted net lets tracks near its copper at once, though the copper stays in the way until it is
// cleared: only the net's own tracks could come there.
void Release(RoutingField& field, const Footprint& copper) {
  field.Release(copper.held, copper.layer);
  for (const CellPatch& near : copper.too_near) field.LetTracksOn(near, copper.layer);
}

void Clear(RoutingField& field, const Footprint& copper) {
  field.ClearObstacle(copper.blocked, copper.layer);
}

void Apply(Brush brush, RoutingField& field, const CellPatch& patch, Layer layer) {
  brush(field, {layer, patch, patch});
}

// Measured from the copper itself: a round pad, a square one, or the box of another item.
std::vector<CellPatch> CellsTooNear(const PadItem& item, const Box& box) {
  const double half_box = box.Width() / 2.0;
  const double half_size = item.size / 2.0;
  if (item.size == 0) return CellsCloserThan(box, 0, kPadReach);
  if (item.round) return CellsCloserThan(box, half_box, kPadReach + half_size);
  return CellsCloserThan(box, half_box - half_size, kPadReach);
}

void ApplyToPad(Brush brush, RoutingField& field, const Pad& pad) {
  if (pad.shape->empty()) {
    return Apply(brush, field, {CellOf(pad.OnBoard(Box{}))}, pad.OnBoard(Layer::kComponent));
  }

  for (const PadItem& item : *pad.shape) {
    const Box box = pad.OnBoard(item.box);
    for (const Layer layer : kRoutingLayers) {
      if (item.layer && pad.OnBoard(*item.layer) != layer) continue;
      const CellPatch blocked{CellOf(box.Grown(kPadMargin))};
      std::vector<CellPatch> too_near = CellsTooNear(item, box);
      too_near.push_back(blocked);
      brush(field, {layer, blocked, {CellsNear(box, kPadClearance)}, std::move(too_near)});
    }
  }
}

void ApplyToVia(Brush brush, RoutingField& field, Point at) {
  for (const Layer layer : kRoutingLayers) Apply(brush, field, field.ViaPatch(at, layer), layer);
}

void ApplyToBranch(Brush brush, RoutingField& field, const BranchRecord& branch) {
  for (const BendPoint& point : branch.points) {
    if (point.via) ApplyToVia(brush, field, point.at);
  }
  for (int leg = 0; leg < branch.LegCount(); ++leg) {
    const BendPoint& start = branch.points[leg];
    const Segment line = branch.Leg(leg);
    const CellPatch band = SegmentBand(line, start.width);
    Footprint copper{start.layer, band, band};
    if (const auto beside = CellsBesideDiagonal(line, start.width)) copper.too_near = {*beside};
    brush(field, copper);
  }
}

void ApplyToPadsAndAreas(Brush brush, RoutingField& field, const NetRecord& net) {
  for (const NodeRecord& node : net.nodes) ApplyToPad(brush, field, node.pad);
  for (const Pad& area : net.copper_areas) ApplyToPad(brush, field, area);
}

void ApplyToTraces(Brush brush, RoutingField& field, std::span<const BranchRecord> branches) {
  for (const BranchRecord& branch : branches) ApplyToBranch(brush, field, branch);
}

}  // namespace

void InitPads(RoutingField& field, const Tables& tables) {
  for (const Pad& pad : tables.loose.pads) ApplyToPad(PaintAsPad, field, pad);
  for (const auto& [id, net] : tables.nets) {
    for (const NodeRecord& node : net.nodes) ApplyToPad(PaintAsPad, field, node.pad);
  }
}

void InitCopperAreas(RoutingField& field, const Tables& tables) {
  for (const Pad& area : tables.loose.copper_areas) ApplyToPad(PaintAsPad, field, area);
  for (const auto& [id, net] : tables.nets) {
    for (const Pad& area : net.copper_areas) ApplyToPad(PaintAsPad, field, area);
  }
}

void InitTraces(RoutingField& field, const Tables& tables) {
  for (const Point via : tables.loose.vias) ApplyToVia(Paint, field, via);
  ApplyToTraces(Paint, field, tables.loose.branches);
  for (const auto& [id, net] : tables.nets) ApplyToTraces(Paint, field, net.branches);
}

void PaintFrameLine(RoutingField& field, std::span<const Point> points) {
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Segment cells = FieldLine({points[index - 1], points[index]});
    const CellPatch line = SegmentBand({CoordOf(cells.from), CoordOf(cells.to)}, 0);
    for (const Layer layer : kRoutingLayers) Apply(Paint, field, line, layer);
  }
}

LiftedNet::LiftedNet(RoutingField& field, const NetRecord& net) : field_(field), net_(net) {
  ApplyToPadsAndAreas(Release, field_, net_);
  ApplyToTraces(Release, field_, net_.branches);
}

LiftedNet::~LiftedNet() {
  ApplyToPadsAndAreas(Paint, field_, net_);
  ApplyToTraces(Paint, field_, net_.branches);
}

void LiftedNet::ClearPad(const Pad& pad) { ApplyToPad(Clear, field_, pad); }

void LiftedNet::ClearBranch(const BranchRecord& branch) { ApplyToBranch(Clear, field_, branch); }

void LiftedNet::ClearNetPads() {
  for (const NodeRecord& node : net_.nodes) ClearPad(node.pad);
}

void LiftedNet::ClearNetTraces() { ApplyToTraces(Clear, field_, net_.branches); }

void LiftedNet::ClearCopperAreas() {
  for (const Pad& area : net_.copper_areas) ClearPad(area);
}

}  // namespace etchwork::router
