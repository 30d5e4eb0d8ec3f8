// Room in extended memory, held for as long as this lives. The router keeps its data as ordinary
// typed memory, but may only have what it has been granted here.
#pragma once

#include <vector>

#include "kernel/xms.h"

namespace etchwork::router {

class Reservation {
 public:
  explicit Reservation(ExtendedMemory& memory) : memory_(memory) {}
  Reservation(const Reservation&) = delete;
  Reservation& operator=(const Reservation&) = delete;
  ~Reservation() {
    for (const BlockHandle block : blocks_) XmsFree(memory_, block);
  }

  // One more block, of the whole kilobytes that these bytes need.
  [[nodiscard]] bool Add(int bytes) {
    const BlockHandle block = XmsAlloc(memory_, (bytes + kKilobyte - 1) / kKilobyte);
    if (block != 0) blocks_.push_back(block);
    return block != 0;
  }

 private:
  static constexpr int kKilobyte = 1024;

  ExtendedMemory& memory_;
  std::vector<BlockHandle> blocks_;
};

}  // namespace etchwork::router
