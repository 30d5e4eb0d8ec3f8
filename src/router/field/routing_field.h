// The router's picture of the board: a grid of cells for each of the two routing layers. Copper is
// painted into it as obstacles, and a search leaves its labels and marks in it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/pads.h"
#include "router/field/cells.h"
#include "router/tables/reservation.h"

namespace etchwork::router {

// The bits of a cell.
inline constexpr int kWaveLabel = 3;  // 0 until the wave comes; then 1, 2, 3 in turn.
inline constexpr int kObstacleBit = 4;
inline constexpr int kMarkBit = 8;     // Copper of the net that is being routed.
inline constexpr int kSourceBit = 16;  // With the mark: the wave starts here. Else it is a target.
inline constexpr int kPadBit = 32;     // Under a pad of any net; never cleared.
// Too near other copper for a track's own cells, though a wide track's band may cover it.
inline constexpr int kTooNearBit = 64;

// A cell on a layer, as one number. Its neighbours are a step of kAlongX or kAlongY away.
using Place = int;

class RoutingField {
 public:
  static constexpr int kCells = 1280;
  static constexpr Box kArea{{0, 0}, {kCells - 1, kCells - 1}};

  // A rim of obstacles, wider than any band, lets a search look around without testing bounds.
  static constexpr int kRim = 8;
  static constexpr int kAlongX = 1;
  static constexpr int kAlongY = kCells + 2 * kRim;

  RoutingField();

  // The layers whose preferred direction is horizontal and vertical.
  Layer Hor() const { return hor_; }
  Layer Ver() const { return Mirrored(hor_); }
  void SwapFieldLayers() { hor_ = Ver(); }

  void ComputeViaSizes(const PadSizes& via);
  CellPatch ViaPatch(Point at, Layer layer) const;

  // The cell must lie in kArea. Copper of any other layer counts on one of the two, by the parity
  // of its number, which keeps vias off it.
  static constexpr Place PlaceOf(Point cell, Layer layer) {
    return SideOf(layer) * kLayerSize + (cell.y + kRim) * kAlongY + cell.x + kRim;
  }
  static constexpr Point CellAt(Place place) {
    return {place % kAlongY - kRim, place % kLayerSize / kAlongY - kRim};
  }
  static constexpr Layer LayerAt(Place place) {
    return place < kLayerSize ? Layer::kComponent : Layer::kSolder;
  }
  static constexpr Place Beneath(Place place) {
    return place < kLayerSize ? place + kLayerSize : place - kLayerSize;
  }

  int ReadCell(Place place) const { return cells_[place]; }
  int ReadCell(Point cell, Layer layer) const {  // Outside, an obstacle.
    return kArea.Contains(cell) ? cells_[PlaceOf(cell, layer)] : kObstacleBit;
  }

  // Painting stops at the edge of the field.
  void SetObstacle(const CellPatch& patch, Layer layer);
  void SetPadBit(const CellPatch& patch, Layer layer);

  // Copper holds the cells that nobody else may have. Clearing passes over a cell that is held.
  void Hold(const CellPatch& patch, Layer layer);
  void Release(const CellPatch& patch, Layer layer);
  void ClearObstacle(const CellPatch& patch, Layer layer);

  // Copper also keeps tracks off the cells too near it, and counts them, as they may be too near
  // several pieces.
  void KeepTracksOff(const CellPatch& patch, Layer layer);
  void LetTracksOn(const CellPatch& patch, Layer layer);

  // Legs are in mils. The band must be free of obstacles, and the leg's own cells must not be too
  // near other copper.
  bool SegmentBlocked(const Segment& leg, Layer layer, int width) const {
    return IsBlocked(leg, SegmentBand(leg, width), layer);
  }
  bool SegmentBlockedWide(const Segment& leg, Layer layer, int width) const {
    return IsBlocked(leg, SegmentBand(leg, width, Band::kWide), layer);
  }

  // Whether a cell of the square that reaches `half` cells each way has one of the bits.
  bool SquareHas(Place centre, int half, int bits) const {
    const std::uint8_t* row = cells_.data() + centre - half * kAlongY;
    for (int y = -half; y <= half; ++y, row += kAlongY) {
      int found = 0;
      for (int x = -half; x <= half; ++x) found |= row[x];
      if (found & bits) return true;
    }
    return false;
  }

  // A via stands on no pad, not even on one of its own net.
  bool ViaFits(Place place) const {
    const Place top = place < kLayerSize ? place : place - kLayerSize;
    return !SquareHas(top, via_half_[0], kObstacleBit | kPadBit) &&
           !SquareHas(top + kLayerSize, via_half_[1], kObstacleBit | kPadBit);
  }
  bool ViaFitsAt(Point at) const {
    return kArea.Contains(CellOf(at)) && ViaFits(PlaceOf(CellOf(at), hor_));
  }

  // Adds labels and marks, which ResetWave takes away again.
  void WriteCell(Place place, int bits) {
    cells_[place] |= bits;
    touched_.push_back(place);
  }
  void ResetWave();

 private:
  static constexpr int kLayerSize = kAlongY * kAlongY;
  static constexpr int SideOf(Layer layer) { return LayerNumber(layer) & 1; }

  bool IsBlocked(const Segment& leg, const CellPatch& band, Layer layer) const;
  bool PatchHas(const CellPatch& patch, Layer layer, int bits) const;

  std::vector<std::uint8_t> cells_;
  std::vector<std::uint16_t> holds_;
  std::vector<std::uint16_t> keeps_off_;
  std::vector<Place> touched_;
  std::array<int, 2> via_half_{1, 1};
  Layer hor_ = Layer::kComponent;
};

[[nodiscard]] bool AllocateField(Reservation& room);

}  // namespace etchwork::router
