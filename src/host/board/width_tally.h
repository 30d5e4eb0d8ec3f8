// How many conductors there are of each width: what an aperture table has to provide for.
#pragma once

#include <array>

#include "platform/numbers.h"

namespace etchwork::host {

class WidthTally {
 public:
  void Clear() { counts_ = {}; }

  void Add(int width) {
    if (IsWidth(width)) counts_[width] = SaturatedWord(counts_[width] + 1);
  }

  int Of(int width) const { return IsWidth(width) ? counts_[width] : 0; }

 private:
  static constexpr int kWidthCount = 256;

  static bool IsWidth(int width) { return width >= 0 && width < kWidthCount; }

  std::array<Word, kWidthCount> counts_{};
};

}  // namespace etchwork::host
