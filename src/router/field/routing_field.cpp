/*
 * Keeps one byte of bits for each cell of both layers, with two counters beside it: how many
 * pieces of copper hold the cell, and how many keep tracks off it. Painting sets bits and raises
 * counters. Lifting copper takes Release first and ClearObstacle after it, since a held cell stays
 * an obstacle, while LetTracksOn drops its bit by itself at the last count. A search adds its own
 * bits on top, and ResetWave removes them.
 */
#include "router/field/routing_field.h"

#include <algorithm>

#include "router/tables/pad.h"

namespace etchwork::router {
namespace {

// Calls `visit` with each place of the patch that lies in the field.
template <typename Visit>
void ForPlaces(const CellPatch& patch, Layer layer, Visit visit) {
  constexpr int kLastCell = RoutingField::kCells - 1;
  const int last_row = std::min(patch.box.greatest.y, kLastCell);
  for (int y = std::max(patch.box.least.y, 0); y <= last_row; ++y) {
    const CellRange row = patch.Row(y);
    const Place start = RoutingField::PlaceOf({0, y}, layer);
    const int last = std::min(row.greatest, kLastCell);
    for (int x = std::max(row.least, 0); x <= last; ++x) visit(start + x);
  }
}

}  // namespace

// The whole array starts as obstacles and the field inside is then opened, which leaves the rim
// blocked.
RoutingField::RoutingField()
    : cells_(2 * kLayerSize, kObstacleBit), holds_(2 * kLayerSize), keeps_off_(2 * kLayerSize) {
  for (const Layer layer : kRoutingLayers) {
    for (int y = 0; y < kCells; ++y) {
      std::fill_n(&cells_[PlaceOf({0, y}, layer)], kCells, std::uint8_t{0});
    }
  }
}

void RoutingField::ComputeViaSizes(const PadSizes& via) {
  for (const Layer layer : kRoutingLayers) {
    // The upper limit keeps the square that ViaFits looks at within the rim, even at the field's
    // edge. A pad of 65 mils gives 1, one of 66 gives 2.
    via_half_[SideOf(layer)] = std::clamp(ClearanceBand(via.On(layer)), 1, kRim);
  }
}

// A via off the grid lies between cells, and takes up those on both of its sides.
CellPatch RoutingField::ViaPatch(Point at, Layer layer) const {
  return {CellsNear(Box{at, at}, kCellPitch).Grown(via_half_[SideOf(layer)])};
}

void RoutingField::SetObstacle(const CellPatch& patch, Layer layer) {
  ForPlaces(patch, layer, [this](Place place) { cells_[place] |= kObstacleBit; });
}

void RoutingField::SetPadBit(const CellPatch& patch, Layer layer) {
  ForPlaces(patch, layer, [this](Place place) { cells_[place] |= kPadBit; });
}

void RoutingField::Hold(const CellPatch& patch, Layer layer) {
  ForPlaces(patch, layer, [this](Place place) { ++holds_[place]; });
}

void RoutingField::Release(const CellPatch& patch, Layer layer) {
  // Needs a patch that was held before: the counter is unsigned and would wrap below zero.
  ForPlaces(patch, layer, [this](Place place) { --holds_[place]; });
}

void RoutingField::ClearObstacle(const CellPatch& patch, Layer layer) {
  ForPlaces(patch, layer, [this](Place place) {
    // Where two pieces overlap, releasing one leaves a count of 1, so the other keeps its
    // obstacle.
    if (holds_[place] == 0) cells_[place] &= ~kObstacleBit;
  });
}

void RoutingField::KeepTracksOff(const CellPatch& patch, Layer layer) {
  ForPlaces(patch, layer, [this](Place place) {
    ++keeps_off_[place];
    cells_[place] |= kTooNearBit;
  });
}

void RoutingField::LetTracksOn(const CellPatch& patch, Layer layer) {
  ForPlaces(patch, layer, [this](Place place) {
    if (--keeps_off_[place] == 0) cells_[place] &= ~kTooNearBit;
  });
}

// The band of a thin track is its own cells.
bool RoutingField::IsBlocked(const Segment& leg, const CellPatch& band, Layer layer) const {
  // Width 0 gives the leg's cells without a band.
  const CellPatch own = SegmentBand(leg, 0);
  if (band == own) return PatchHas(band, layer, kObstacleBit | kTooNearBit);
  return PatchHas(band, layer, kObstacleBit) || PatchHas(own, layer, kTooNearBit);
}

bool RoutingField::PatchHas(const CellPatch& patch, Layer layer, int bits) const {
  // A band that leaves the field counts as blocked. This also keeps the indexes below in range, as
  // a row never exceeds the box.
  if (!kArea.Contains(patch.box.least) || !kArea.Contains(patch.box.greatest)) return true;

  for (int y = patch.box.least.y; y <= patch.box.greatest.y; ++y) {
    const CellRange row = patch.Row(y);
    const Place start = PlaceOf({0, y}, layer);
    for (int x = row.least; x <= row.greatest; ++x) {
      if (cells_[start + x] & bits) return true;
    }
  }
  return false;
}

void RoutingField::ResetWave() {
  // Undoes just the cells that were written, not the whole field. A place listed twice does no
  // harm.
  for (const Place place : touched_) cells_[place] &= kObstacleBit | kPadBit | kTooNearBit;
  touched_.clear();
}

// Books half a byte per cell and layer, then one bit, and stops at the first refusal. The
// constructor makes the vectors.
bool AllocateField(Reservation& room) {
  constexpr int kCellsOfLayer = RoutingField::kCells * RoutingField::kCells;
  constexpr int kLayerBytes = kCellsOfLayer / 2;
  constexpr int kPadPlaneBytes = kCellsOfLayer / 8;
  return room.Add(kLayerBytes) && room.Add(kLayerBytes) && room.Add(kPadPlaneBytes) &&
         room.Add(kPadPlaneBytes);
}

}  // namespace etchwork::router
