// The settings of a routing pass. The user sets them in the parameter menu or in a strategy line.
#pragma once

namespace etchwork::router {

// All are numbers, as in the strategy file; a switch is on when it is kOn.
struct RouteParameters {
  static constexpr int kOff = 0;
  static constexpr int kOn = 1;

  int memory = kOff;  // Run the two pre-routers first.
  int bend_cost = 2;
  int wrong_direction_cost = 5;
  int via_cost = 20;
  int viewings = 10;   // Thousands of dead ends that the search may meet for each target.
  int deviation = 10;  // Cells that a track may run against its layer's direction.
  int squeeze = kOn;
  int indent = kOn;  // Kept and shown; no pass reads it.

  bool operator==(const RouteParameters&) const = default;
};

}  // namespace etchwork::router
