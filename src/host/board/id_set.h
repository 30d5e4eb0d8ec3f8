// A set of 16-bit numbers as a bitmap, so that the next member or gap is found 64 at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/numbers.h"

namespace etchwork::host {

class IdSet {
 public:
  // False when it is a member already, or does not fit a word.
  bool Insert(int number) {
    if (!FitsWord(number) || (blocks_[BlockOf(number)] & BitOf(number)) != 0) return false;
    blocks_[BlockOf(number)] |= BitOf(number);
    return true;
  }

  void Erase(int number) {
    if (FitsWord(number)) blocks_[BlockOf(number)] &= ~BitOf(number);
  }

  std::optional<int> FirstFrom(int number) const { return FirstDiffering(number, 0); }
  std::optional<int> FirstAbsentFrom(int number) const { return FirstDiffering(number, ~Block{}); }

 private:
  using Block = std::uint64_t;
  static constexpr int kBlockSize = 64;
  static constexpr int kBlockCount = (kGreatestWord - kLeastWord + 1) / kBlockSize;

  static int BlockOf(int number) { return (number - kLeastWord) / kBlockSize; }
  static Block BitOf(int number) { return Block{1} << (number - kLeastWord) % kBlockSize; }

  std::optional<int> FirstDiffering(int from, Block background) const {
    if (from > kGreatestWord) return std::nullopt;
    from = std::max(from, kLeastWord);
    Block wanted = ~(BitOf(from) - 1);
    for (int block = BlockOf(from); block < kBlockCount; ++block) {
      const Block found = (blocks_[block] ^ background) & wanted;
      if (found != 0) return kLeastWord + block * kBlockSize + std::countr_zero(found);
      wanted = ~Block{};
    }
    return std::nullopt;
  }

  std::vector<Block> blocks_ = std::vector<Block>(kBlockCount);
};

}  // namespace etchwork::host
