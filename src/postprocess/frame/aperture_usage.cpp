/*
 * Gathers for each aperture size a bit mask of the uses that need it, and compares the masks with
 * the D-codes of a table. All standard uses must be marked before MarkAirgapUsage, which derives
 * the grown sizes from them; Found and Missing report whatever is marked by then.
 */
#include "postprocess/frame/aperture_usage.h"

#include <algorithm>

namespace etchwork::postprocess {

ApertureColumn ColumnOfUse(int use) {
  const auto is = [use](int standard) { return (use & (standard | AtAirgapSize(standard))) != 0; };
  if (is(kUsedBySquarePads)) return ApertureColumn::kSquareFlash;
  return is(kUsedByRoundPads | kUsedByVias) ? ApertureColumn::kRoundFlash : ApertureColumn::kLine;
}

void ApertureUsage::Mark(int size, int use) {
  // A size above the largest is still marked, at the largest, so that its use is not lost.
  if (size > 0) uses[std::min(size, kLargestAperture)] |= use;
  if (size > kLargestAperture) overflowing |= use;
}

void ApertureUsage::MarkAirgapUsage(int airgap) {
  if (airgap == 0) return;
  for (int size = 1; size <= kLargestAperture; ++size) {
    // A 10 mil trace with an airgap of 8 marks size 26. The mask passes standard bits only, so a
    // mark added here is not grown again when the loop reaches its size.
    Mark(size + 2 * airgap, AtAirgapSize(uses[size] & kGrowingUses));
  }
}

int ApertureUsage::Found() const {
  int found = 0;
  for (const int use : uses) found |= use;
  return found;
}

int ApertureUsage::Missing(const ApertureTable& table) const {
  int missing = 0;
  for (int size = 1; size <= kLargestAperture; ++size) {
    for (int use = 1; use <= uses[size]; use <<= 1) {
      if ((uses[size] & use) && table[size].In(ColumnOfUse(use)) == 0) missing |= use;
    }
  }
  return missing;
}

std::string ApertureTableName(Kernel& kernel) {
  const auto slot = kernel.FindSlot(kApertureTableSlot);
  return slot ? slot->name : "undef.";
}

}  // namespace etchwork::postprocess
