// Which kinds of item need an aperture of which size.
#pragma once

#include <array>
#include <string>

#include "modules/aperture_file.h"

namespace etchwork::postprocess {

inline constexpr int kUsedByTraces = 1;  // And by conductors.
inline constexpr int kUsedByRoundPads = 2;
inline constexpr int kUsedBySquarePads = 4;
inline constexpr int kUsedByVias = 8;
inline constexpr int kUsedByBoardOutline = 16;
inline constexpr int kUsedBySilk = 32;
inline constexpr int kUsedByTexts = 64;

// The same items, grown to that size by the airgap. Silk never grows.
constexpr int AtAirgapSize(int use) { return use << 8; }
inline constexpr int kGrowingUses = 95;
inline constexpr int kStandardUses = kGrowingUses | kUsedBySilk;

// For one use, at either size.
ApertureColumn ColumnOfUse(int use);

struct ApertureUsage {
  std::array<int, kLargestAperture + 1> uses{};  // By size. Size 0 needs no aperture.
  int overflowing = 0;                           // The uses whose size was cut to the largest.

  void Mark(int size, int use);  // Passes over size 0.

  // Marks every standard use again, at its size with the airgap on both sides.
  void MarkAirgapUsage(int airgap);

  // Over all sizes: the uses that occur, and those that lack a D-code.
  int Found() const;
  int Missing(const ApertureTable& table) const;
};

// The name that the board keeps of its table; "undef." when it has none.
std::string ApertureTableName(Kernel& kernel);

}  // namespace etchwork::postprocess
