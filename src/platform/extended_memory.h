// The extended-memory driver: blocks, counted in kilobytes, that outlive the program that made
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace etchwork {

using BlockHandle = std::uint16_t;  // 0 never names a block.

class ExtendedMemory {
 public:
  static constexpr int kDefaultKilobytes = 64 * 1024 - 1;

  // A machine with no kilobytes has no driver.
  explicit ExtendedMemory(int kilobytes = kDefaultKilobytes) : capacity_(kilobytes) {}

  bool IsPresent() const { return capacity_ > 0; }
  int FreeKilobytes() const;

  // A block of zeros, or 0 when that much is not free.
  BlockHandle Allocate(int kilobytes);
  bool Free(BlockHandle handle);

  // The block's bytes, valid until it is freed; none for an unknown handle.
  std::span<std::byte> Bytes(BlockHandle handle);

 private:
  int capacity_;
  std::map<BlockHandle, std::vector<std::byte>> blocks_;
};

}  // namespace etchwork
