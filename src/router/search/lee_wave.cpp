#include "router/search/lee_wave.h"

#include <utility>

namespace etchwork::router {
namespace {

// What a full list refuses is labelled all the same, but takes no further part.
constexpr std::size_t kMostFrontPoints = 3999;
constexpr std::size_t kMostTargets = 999;

constexpr int kNeighbourSteps[] = {-RoutingField::kAlongX, RoutingField::kAlongX,
                                   -RoutingField::kAlongY, RoutingField::kAlongY};

// The wave passes over a cell that it has labelled, that is blocked, or that is too near other
// copper for the track that it leads.
constexpr int kClosedToWave = kWaveLabel | kObstacleBit | kTooNearBit;

inline void PushFront(std::vector<Place>& front, Place place) {
  if (front.size() < kMostFrontPoints) front.push_back(place);
}

}  // namespace

LeeWave::LeeWave(RoutingField& field, const NetRecord& net, int source_group, int width)
    : field_(field), width_(width) {
  MarkConnectionNodes(net, source_group);
  MarkConnectionTraces(net, source_group);
}

std::vector<Place> LeeWave::ExpandWave() {
  FrontLists next;
  while (targets_.empty() && !(front_.hor.empty() && front_.ver.empty())) {
    label_ = LabelAfter(label_);
    Spread(front_.hor, next.hor);
    Spread(front_.ver, next.ver);
    ChangeLayer(front_.hor, next.ver);
    ChangeLayer(front_.ver, next.hor);

    std::swap(front_, next);
    next.hor.clear();
    next.ver.clear();
  }
  return targets_;
}

void LeeWave::MarkConnectionNodes(const NetRecord& net, int source_group) {
  for (const NodeRecord& node : net.nodes) {
    const Point cell = CellOf(node.At());
    if (!RoutingField::kArea.Contains(cell)) continue;
    for (const Layer layer : kRoutingLayers) {
      if (node.LiesOn(layer)) Mark(RoutingField::PlaceOf(cell, layer), node.group == source_group);
    }
  }
}

void LeeWave::MarkConnectionTraces(const NetRecord& net, int source_group) {
  for (const BranchRecord& branch : net.branches) {
    for (int leg = 0; leg < branch.LegCount(); ++leg) {
      const Layer layer = branch.points[leg].layer;
      if (!IsRoutingLayer(layer)) continue;

      const Segment line = FieldLine(branch.Leg(leg));
      const Point step = Direction8(line.from, line.to);
      for (int along = 0; along <= LegLength(line.from, line.to); ++along) {
        const Point cell = line.from + step * along;
        if (field_.ReadCell(cell, layer) & kObstacleBit) continue;
        MarkTrackCell(RoutingField::PlaceOf(cell, layer), branch.group == source_group);
      }
    }
  }
}

// Where a via fits, a track can be left or reached on the other layer too.
void LeeWave::MarkTrackCell(Place place, bool is_source) {
  if (is_source && (field_.ReadCell(place) & kMarkBit)) return;
  Mark(place, is_source);
  if (field_.ViaFits(place)) Mark(RoutingField::Beneath(place), is_source);
}

// The first mark of a cell holds. A wide track cannot start where its round end has no room.
void LeeWave::Mark(Place place, bool is_source) {
  if (field_.ReadCell(place) & kMarkBit) return;
  if (!is_source) return field_.WriteCell(place, kMarkBit);

  const Point at = CoordOf(RoutingField::CellAt(place));
  const Layer layer = RoutingField::LayerAt(place);
  if (band_ > 0 && field_.SegmentBlocked({at, at}, layer, width_)) return;

  field_.WriteCell(place, kMarkBit | kSourceBit | kSourceLabel);
  PushFront(layer == field_.Hor() ? front_.hor : front_.ver, place);
}

void LeeWave::Spread(const std::vector<Place>& front, std::vector<Place>& next) {
  for (const Place place : front) {
    for (const int step : kNeighbourSteps) {
      const Place neighbour = place + step;
      if (field_.ReadCell(neighbour) & kClosedToWave) continue;
      if (HasRoom(neighbour)) Take(neighbour, next);
    }
  }
}

void LeeWave::ChangeLayer(const std::vector<Place>& front, std::vector<Place>& next) {
  for (const Place place : front) {
    const Place beneath = RoutingField::Beneath(place);
    if (field_.ReadCell(beneath) & kClosedToWave) continue;
    if (field_.ViaFits(place) && HasRoom(beneath)) Take(beneath, next);
  }
}

inline bool LeeWave::HasRoom(Place place) const {
  return band_ == 0 || !field_.SquareHas(place, band_, kObstacleBit);
}

inline void LeeWave::Take(Place place, std::vector<Place>& next) {
  if ((field_.ReadCell(place) & kMarkBit) && targets_.size() < kMostTargets) {
    targets_.push_back(place);
  }
  field_.WriteCell(place, label_);
  PushFront(next, place);
}

}  // namespace etchwork::router
