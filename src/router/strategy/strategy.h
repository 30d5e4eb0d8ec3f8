// A strategy is a list of passes, each over its own nets and with its own parameters. Its file,
// ".RTS", is the lines one after another: a word for the type, a bit for each of the nets 0 to
// 9999, and a word for each parameter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "router/screens/net_selection.h"
#include "router/search/route_parameters.h"

namespace etchwork::router {

// A file may hold other numbers; such a line does nothing.
enum class LineType { kNone, kRoute, kReRoute, kViaReduce, kSmooth, kDelete };

struct StrategyLine {
  LineType type = LineType::kNone;
  NetSet nets;
  RouteParameters parameters;

  bool HasNets() const { return type >= LineType::kRoute && type <= LineType::kDelete; }
  bool HasParameters() const { return type == LineType::kRoute || type == LineType::kReRoute; }
};

inline constexpr int kStrategyLines = 18;
inline constexpr int kStrategyLineBytes = 1268;
inline constexpr int kStrategyBytes = kStrategyLines * kStrategyLineBytes;

using Strategy = std::array<StrategyLine, kStrategyLines>;

// Starts from a bare board, routes the supply nets first, and then alternates between improving
// what is routed and trying the rest again.
Strategy DefaultStrategyTable(const NetSet& supply_nets);

std::string PackStrategy(const Strategy& strategy);

// Nothing when there are too few bytes. Any beyond the last line are ignored.
std::optional<Strategy> UnpackStrategy(std::string_view bytes);

}  // namespace etchwork::router
