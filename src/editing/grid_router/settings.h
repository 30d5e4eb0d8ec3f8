// What the user sets for a run, the modes that the nets are routed in, and the layer pairs.
#pragma once

#include <array>
#include <optional>

#include "kernel/kernel.h"

namespace etchwork::editing::grid_router {

enum class Mode { kSignal = 0, kSupply = 1, kMemory = 2 };
inline constexpr int kModeCount = 3;

// The layers that the layer menus offer.
inline constexpr int kFirstMenuLayer = 1;
inline constexpr int kLastMenuLayer = 14;

// A net's kind as the lists keep it.
inline constexpr int kSignalKind = 0;
inline constexpr int kSupplyKind = 1;

struct RouterSettings {
  bool signals = true;
  bool supplies = true;
  bool memory = true;
  bool window = false;
  bool signal_vias = true;
  bool supply_vias = true;
  std::array<int, kModeCount> width_index = {2, 4, 2};  // By mode.
  // By mode, for layers 0 to 15.
  std::array<std::array<bool, kLayerCount>, kModeCount> layers = [] {
    std::array<std::array<bool, kLayerCount>, kModeCount> all{};
    for (auto& mode : all) {
      mode[LayerNumber(Layer::kComponent)] = true;
      mode[LayerNumber(Layer::kSolder)] = true;
    }
    return all;
  }();
};

struct LayerPair {
  Layer first{};
  Layer second{};
  bool vias = false;
  Mode mode = Mode::kSignal;

  bool single() const { return first == second; }
  std::optional<int> IndexOf(Layer layer) const;
  Layer LayerAt(int index) const { return index == 0 ? first : second; }
  int FirstMark() const;
  int SecondMark() const;
};

}  // namespace etchwork::editing::grid_router
