// The nets of a wirelist, put in the place of the board's. The steps come in this order.
#pragma once

#include <string>
#include <vector>

#include "exchange/wirelist/wirelist_file.h"
#include "kernel/kernel.h"

namespace etchwork::exchange::wirelist {

// On a net: the wirelist has not named it, or it has lost a pin.
inline constexpr int kNetInDoubt = kNetChosen;

// A pin that the wirelist has in two nets. The second was loaded only up to that line.
struct NetConflict {
  std::string line;
  std::string first_net;
  std::string second_net;
};

struct NetImport {
  std::vector<NetConflict> conflicts;
  bool had_room = true;
};

NetImport ImportNets(Kernel& kernel, const Wirelist& wirelist);

// Those that the wirelist did not have, except the supply pins of devices. Tells whether a trace
// led to one of them.
[[nodiscard]] bool RemoveUnconfirmedNodes(Kernel& kernel);

// After the traces were checked: marks the pins as connected or not, and deletes the nets that have
// neither pins, traces nor members.
void SettleNets(Kernel& kernel);

}  // namespace etchwork::exchange::wirelist
