// The board's four tables of drawing sizes, as it keeps them in its slots.
#pragma once

#include <array>

#include "kernel/kernel.h"

namespace etchwork::postprocess {

// A word of a slot whose low byte is a width. The high byte is kept as it was read.
class WidthWord {
 public:
  WidthWord() = default;
  explicit WidthWord(int word) : high_byte_(word & ~kLowByte), mils_(word & kLowByte) {}

  int& mils() { return mils_; }
  int AsWord() const { return high_byte_ | mils_; }

 private:
  static constexpr int kLowByte = 0xFF;

  int high_byte_ = 0;
  int mils_ = 0;
};

// Mask pad, layer pad, middle layer pad, and the hole, which has no shape.
inline constexpr int kShapedPadCount = 3;
inline constexpr int kDefaultPadCount = kShapedPadCount + 1;

struct SizeTables {
  std::array<WidthWord, kTraceWidthCount> trace_widths;
  std::array<TextSize, kTextSizeCount> text_sizes;
  std::array<WidthWord, kTextSizeCount> text_lines;
  WidthWord board_outline;
  WidthWord silk;
  std::array<int, kDefaultPadCount> pads{};
  int square_pads = 0;  // A bit for each shaped pad, from the lowest.
};

// What a slot lacks is 0.
SizeTables ReadSizeTables(Kernel& kernel);
void WriteSizeTables(Kernel& kernel, const SizeTables& tables);

}  // namespace etchwork::postprocess
