// The few things in which the two automatic placers differ.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/ids.h"

namespace etchwork::placement {

// A component that is waiting to be placed.
struct Part {
  ComponentId id;
  int pin_count = 0;
  std::vector<NetId> nets;  // Each once.
};

// The search near a component's nets starts at this radius, in mils.
inline constexpr int kRadiusStep = 100;

struct Method {
  std::function<std::vector<NetId>(ComponentId)> nets_of;

  // What a board without a fixed component is begun with. The parts are in ascending order, and
  // there is one at least.
  ComponentId (*choose_first)(std::span<const Part> parts);

  int (*wider_radius)(int radius);

  std::string_view no_first_message;  // None of the components handed over is on the board.
  std::string_view repeat_message;    // A second run is asked for.
};

}  // namespace etchwork::placement
