// The access module through which the router and the placers reach extended memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/extended_memory.h"

namespace etchwork {

// Whether there is a driver. Without one, a program calls none of the others.
inline bool XmsInit(const ExtendedMemory& memory) { return memory.IsPresent(); }

// A block of zeros; 0 when the driver refuses.
inline BlockHandle XmsAlloc(ExtendedMemory& memory, int kilobytes) {
  return memory.Allocate(kilobytes);
}

inline bool XmsFree(ExtendedMemory& memory, BlockHandle handle) { return memory.Free(handle); }

// A move that does not lie wholly inside its block fails and copies nothing.
bool XmsRead(ExtendedMemory& memory, BlockHandle handle, std::uint32_t offset,
             std::span<std::byte> destination);
bool XmsWrite(ExtendedMemory& memory, BlockHandle handle, std::uint32_t offset,
              std::span<const std::byte> source);

}  // namespace etchwork
