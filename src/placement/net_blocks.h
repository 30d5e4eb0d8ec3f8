// The two blocks of extended memory in which the interactive placer leaves the nets of every
// component, and the small file that names them.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kernel/kernel.h"
#include "platform/extended_memory.h"

namespace etchwork::placement {

inline constexpr std::string_view kHandleFile = "Placer.tmp";

struct NetBlocks {
  BlockHandle index = 0;  // PlaceXmsIndex: word n tells at which word component n's list starts.
  BlockHandle nets = 0;   // PlaceXmsNets: the lists, each a count and so many net numbers.
};

enum class BlockFailure { kNoDriver, kNoRoom, kTooManyPads };

// After a failure no block is left allocated.
std::variant<NetBlocks, BlockFailure> BuildXmsConnectivity(Kernel& kernel, ExtendedMemory& memory);

std::vector<NetId> ReadNetList(ExtendedMemory& memory, NetBlocks blocks, ComponentId component);
void FreeBlocks(ExtendedMemory& memory, NetBlocks blocks);

// The contents of the handle file.
std::string PackHandles(NetBlocks blocks);
NetBlocks UnpackHandles(std::string_view bytes);

}  // namespace etchwork::placement
