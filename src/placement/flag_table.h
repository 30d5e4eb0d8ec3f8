// What the automatic placers are told about each component and each net.
#pragma once

#include <vector>

#include "kernel/flags.h"
#include "kernel/ids.h"

namespace etchwork::placement {

// Components and nets with higher numbers take no part in automatic placement.
inline constexpr int kHighestNumber = 10000;

template <typename Family>
constexpr bool IsInTables(Id<Family> id) {
  return id.number() >= 1 && id.number() <= kHighestNumber;
}

// Flags of a component.
inline constexpr int kPresent = 0x1;
inline constexpr int kFixed = 0x3;
inline constexpr int kPlacedThisRun = 0x100;
inline constexpr int kMirrored = 0x1000;

// Flags of a net.
inline constexpr int kListedNet = 0x200;
inline constexpr int kIgnoredNet = 0x400;
inline constexpr int kNetHasPlacedPin = 0x800;

// The rotations that a component may take. Modes 0 to 3 are that many quarter turns and no other.
enum class PlacementMode { kEvenTurns = 4, kOddTurns = 5, kAnyTurn = 6, kIllegal = 7 };

// Component n and net n share word n; their bits do not overlap. Word 0 counts the components.
// A number outside the table reads as no flags and cannot be changed.
class ComponentFlagTable {
 public:
  static constexpr int kWordCount = kHighestNumber + 1;

  std::vector<int>& words() { return words_; }
  const std::vector<int>& words() const { return words_; }
  int& component_count() { return words_.front(); }

  template <typename Family>
  bool Has(Id<Family> id, int flags) const {
    return (WordOf(id) & flags) == flags;
  }

  template <typename Family>
  void Change(Id<Family> id, FlagChange change) {
    if (IsInTables(id)) words_[id.number()] = change.AppliedTo(WordOf(id));
  }

  PlacementMode Mode(ComponentId id) const {
    return static_cast<PlacementMode>((WordOf(id) & kModeBits) >> kModeShift);
  }
  void SetMode(ComponentId id, PlacementMode mode) {
    Change(id, {static_cast<int>(mode) << kModeShift, kModeBits});
  }

  int GridNumber(ComponentId id) const { return (WordOf(id) & kGridBits) >> kGridShift; }
  void SetGridNumber(ComponentId id, int grid) { Change(id, {grid << kGridShift, kGridBits}); }

 private:
  static constexpr int kModeBits = 0x1C;
  static constexpr int kModeShift = 2;
  static constexpr int kGridBits = 0x60;
  static constexpr int kGridShift = 5;

  template <typename Family>
  int WordOf(Id<Family> id) const {
    return IsInTables(id) ? words_[id.number()] : 0;
  }

  std::vector<int> words_ = std::vector<int>(kWordCount);
};

}  // namespace etchwork::placement
