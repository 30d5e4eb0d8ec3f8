// The menu of the route parameters: each is an action with its value in the label below.
#pragma once

#include <optional>
#include <string_view>

#include "router/screens/console.h"
#include "router/search/route_parameters.h"

namespace etchwork::router {

// A parameter that is typed in, here or in the strategy editor.
struct NumberSetting {
  int RouteParameters::*value;
  std::string_view prompt;
  int least;
  int greatest;

  constexpr bool Admits(int number) const { return number >= least && number <= greatest; }

  // The whole number at the start of the answer, if it is in range.
  std::optional<int> Read(std::string_view answer) const;
};

inline constexpr NumberSetting kBendCost{&RouteParameters::bend_cost,
                                         "Cost of bending point (2 - 10) -> ", 2, 10};
inline constexpr NumberSetting kWrongDirectionCost{&RouteParameters::wrong_direction_cost,
                                                   "Cost of wrong direction (3 - 20) -> ", 3, 20};
inline constexpr NumberSetting kViaCost{&RouteParameters::via_cost, "Cost of via (5 - 50) -> ", 5,
                                        50};

void ShowRouteParameters(Kernel& kernel, const RouteParameters& parameters);

// Serves a pick of that item.
void ParameterDialog(Console& console, RouteParameters& parameters, int item);

}  // namespace etchwork::router
