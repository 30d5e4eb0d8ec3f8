// Pads: of a symbol as it is stored, or of a component as the board sees them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kernel/geometry.h"
#include "kernel/layers.h"

namespace etchwork {

// Diameters or sides in mils, 0 to 255; 0 is no pad, or no hole. Vias have the same.
struct PadSizes {
  int component_layer = 0;  // P.CL
  int component_mask = 0;   // P.CM
  int solder_layer = 0;     // P.SL
  int solder_mask = 0;      // P.SM
  int middle_layers = 0;    // P.ML
  int hole = 0;
  int hole_category = 0;

  bool operator==(const PadSizes&) const = default;

  constexpr int On(Layer layer) const {
    switch (layer) {
      case Layer::kComponentMask:
        return component_mask;
      case Layer::kComponent:
        return component_layer;
      case Layer::kSolder:
        return solder_layer;
      case Layer::kSolderMask:
        return solder_mask;
      default:
        return IsMiddleLayer(layer) ? middle_layers : 0;
    }
  }

  // Of the five pads and the hole.
  constexpr int Largest() const {
    return std::max(
        {component_layer, component_mask, solder_layer, solder_mask, middle_layers, hole});
  }

  // As seen from the other side of the board.
  constexpr PadSizes Mirrored() const {
    return {solder_layer,  solder_mask, component_layer, component_mask,
            middle_layers, hole,        hole_category};
  }
};

// A pad's shape has a bit for each of its five sizes: set for square, clear for round.
inline constexpr int kSquareComponentMask = 2;
inline constexpr int kSquareComponentLayer = 4;
inline constexpr int kSquareMiddleLayers = 8;
inline constexpr int kSquareSolderLayer = 16;
inline constexpr int kSquareSolderMask = 32;
inline constexpr int kAllSquareBits = 62;

constexpr int SquareBit(Layer layer) {
  constexpr PadSizes kBits{kSquareComponentLayer, kSquareComponentMask, kSquareSolderLayer,
                           kSquareSolderMask, kSquareMiddleLayers};
  return kBits.On(layer);
}

constexpr int MirroredShape(int shape) {
  int mirrored = shape & ~kAllSquareBits;
  for (const Layer layer : kAllLayers) {
    if (shape & SquareBit(layer)) mirrored |= SquareBit(Mirrored(layer));
  }
  return mirrored;
}

// On the schematic side a pad is an entry, and the bytes of its sizes say where its name stands.
struct EntryName {
  Point at;  // In the symbol, not relative to the entry.
  int rotation = 0;

  static constexpr EntryName FromSizes(const PadSizes& sizes) {
    return {{LowWord(sizes.component_layer + 256 * sizes.component_mask),
             LowWord(sizes.solder_layer + 256 * sizes.solder_mask)},
            sizes.middle_layers};
  }
  constexpr PadSizes AsSizes() const {
    return {at.x & 0xFF, (at.x >> 8) & 0xFF, at.y & 0xFF, (at.y >> 8) & 0xFF, rotation & 0xFF};
  }
  bool operator==(const EntryName&) const = default;
};

struct PadRecord {
  int number = 0;  // From 1, without gaps.
  Point at;
  PadSizes sizes;
  int shape = 0;

  bool operator==(const PadRecord&) const = default;
  constexpr bool IsSquareOn(Layer layer) const { return (shape & SquareBit(layer)) != 0; }
  constexpr EntryName Name() const { return EntryName::FromSizes(sizes); }
};

}  // namespace etchwork
