#include "platform/extended_memory.h"

#include <limits>

namespace etchwork {
namespace {

constexpr std::size_t kKilobyte = 1024;

}  // namespace

int ExtendedMemory::FreeKilobytes() const {
  int free = capacity_;
  for (const auto& [handle, bytes] : blocks_) free -= static_cast<int>(bytes.size() / kKilobyte);
  return free;
}

BlockHandle ExtendedMemory::Allocate(int kilobytes) {
  const bool has_handle = blocks_.size() < std::numeric_limits<BlockHandle>::max();
  if (!IsPresent() || !has_handle || kilobytes < 0 || kilobytes > FreeKilobytes()) return 0;

  BlockHandle handle = 1;
  while (blocks_.contains(handle)) ++handle;
  blocks_[handle].resize(kilobytes * kKilobyte);
  return handle;
}

bool ExtendedMemory::Free(BlockHandle handle) { return blocks_.erase(handle) > 0; }

std::span<std::byte> ExtendedMemory::Bytes(BlockHandle handle) {
  const auto block = blocks_.find(handle);
  if (block == blocks_.end()) return {};
  return block->second;
}

}  // namespace etchwork
