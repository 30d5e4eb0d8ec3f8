// All that the interactive placer remembers about a layout from one run to the next.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "placement/grid.h"

namespace etchwork::placement {

inline constexpr int kMostZones = 64;
inline constexpr int kPrefixSlotCount = 6;
inline constexpr int kLongestPrefix = 8;
inline constexpr int kLongestReferenceName = 10;
inline constexpr std::string_view kUndefined = "UNDEFINED";

// The first four are in the order of quarter turns.
enum OrientationGroup {
  kFirstPinLeft,
  kFirstPinDown,
  kFirstPinRight,
  kFirstPinUp,
  kHorizontalGroup,
  kVerticalGroup,
  kAnyGroup,
  kOrientationGroupCount,
};

// Each is a component's name, or the start of names followed by "*". A blank one is unused.
using PrefixSlots = std::array<std::string, kPrefixSlotCount>;

// What an automatic grid is made from, in one direction.
struct AutoGridAxis {
  int pitch = 0;
  int arrangement = 1;  // The number of columns or rows, or the clearance between them.
  int origin = 0;
  bool by_clearance = false;
  bool origin_as_setup = false;  // The opposite of these two is "AUTO".
  bool arrangement_as_setup = false;

  bool operator==(const AutoGridAxis&) const = default;
};

struct AutoGridRecord {
  PerAxis<AutoGridAxis> axes;
  bool vertical = false;  // Only stored and shown.
  std::string component_name{kUndefined};
  std::string symbol_name{kUndefined};

  bool operator==(const AutoGridRecord&) const = default;
};

struct PlacerSetup : GridSetup {
  std::array<PerAxis<int>, kGridCount> grid_pitch{};  // Of the default lines.
  std::array<PrefixSlots, kGridCount> grid_prefixes;
  std::array<PrefixSlots, kOrientationGroupCount> orientation_prefixes;
  std::vector<Box> zones;  // Kept clear by the automatic placers.
  std::array<AutoGridRecord, kGridCount> auto_grids;

  bool operator==(const PlacerSetup&) const = default;
};

PlacerSetup DefaultSetup();
void DefaultAutoGrids(PlacerSetup& setup);

}  // namespace etchwork::placement
