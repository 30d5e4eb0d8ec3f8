/*
 * Copies bytes between a caller's span and a block of extended memory, once the whole move is
 * known to fit in the block.
 */
#include "kernel/xms.h"

#include <algorithm>

namespace etchwork {
namespace {

bool Holds(std::span<const std::byte> block, std::size_t offset, std::size_t length) {
  // The offset is tested first so that the subtraction cannot wrap below zero. An empty block
  // fails even a move of no bytes.
  return !block.empty() && offset <= block.size() && length <= block.size() - offset;
}

}  // namespace

bool XmsRead(ExtendedMemory& memory, BlockHandle handle, std::uint32_t offset,
             std::span<std::byte> destination) {
  const std::span<const std::byte> block = memory.Bytes(handle);
  if (!Holds(block, offset, destination.size())) return false;

  std::copy_n(block.data() + offset, destination.size(), destination.data());
  return true;
}

bool XmsWrite(ExtendedMemory& memory, BlockHandle handle, std::uint32_t offset,
              std::span<const std::byte> source) {
  const std::span<std::byte> block = memory.Bytes(handle);
  if (!Holds(block, offset, source.size())) return false;

  std::copy_n(source.data(), source.size(), block.data() + offset);
  return true;
}

}  // namespace etchwork
