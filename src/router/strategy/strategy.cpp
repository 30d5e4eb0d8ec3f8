/*
 * Converts a strategy to and from fixed-size binary records and supplies the default one. A record
 * holds the type word, one bit for each net number, and the parameter words: 2 + 1250 + 16 = 1268
 * bytes. PackLine and UnpackLine must agree on this layout, and kStrategyLineBytes has to match
 * it.
 */
#include "router/strategy/strategy.h"

#include "platform/packing.h"

namespace etchwork::router {
namespace {

constexpr int kWordBytes = 2;
constexpr int kBitsOfByte = 8;
constexpr int kNetsOfLine = 10000;
constexpr int kNetSetBytes = kNetsOfLine / kBitsOfByte;

// The order here is the order of the words in a record, so changing it changes how stored
// strategies are read.
constexpr int RouteParameters::*kParameterWords[] = {
    &RouteParameters::memory,   &RouteParameters::bend_cost, &RouteParameters::wrong_direction_cost,
    &RouteParameters::via_cost, &RouteParameters::viewings,  &RouteParameters::deviation,
    &RouteParameters::squeeze,  &RouteParameters::indent,
};

// Net 10 is bit 2 of byte 1, with the value 4. Bit 7 may make a negative char, so test the result
// against zero and not for being greater.
constexpr char BitOf(int net) { return static_cast<char>(1 << net % kBitsOfByte); }

std::string PackLine(const StrategyLine& line) {
  std::string net_bits(kNetSetBytes, '\0');
  for (int net = 0; net < kNetsOfLine; ++net) {
    if (line.nets[net]) net_bits[net / kBitsOfByte] |= BitOf(net);
  }

  std::string bytes = PackWord(static_cast<int>(line.type)) + net_bits;
  for (const auto word : kParameterWords) bytes += PackWord(line.parameters.*word);
  return bytes;
}

// Expects a whole record; UnpackStrategy checks the length. The type is cast without a range
// check.
StrategyLine UnpackLine(std::string_view bytes) {
  StrategyLine line{static_cast<LineType>(UnpackWord(bytes))};
  const std::string_view net_bits = bytes.substr(kWordBytes, kNetSetBytes);
  for (int net = 0; net < kNetsOfLine; ++net) {
    line.nets[net] = (net_bits[net / kBitsOfByte] & BitOf(net)) != 0;
  }

  std::size_t offset = kWordBytes + kNetSetBytes;
  for (const auto word : kParameterWords) {
    line.parameters.*word = UnpackWord(bytes, offset);
    offset += kWordBytes;
  }
  return line;
}

}  // namespace

Strategy DefaultStrategyTable(const NetSet& supply_nets) {
  // A bend at 1 costs no more than a plain step. A via at 10 is cheaper than a single straight
  // step against the layer's direction, which comes to 11.
  constexpr RouteParameters kForSupply{.bend_cost = 1,
                                       .wrong_direction_cost = 10,
                                       .via_cost = 10,
                                       .viewings = 1,
                                       .squeeze = RouteParameters::kOff};
  constexpr RouteParameters kForSignals{.memory = RouteParameters::kOn, .bend_cost = 1};
  constexpr RouteParameters kForTheRest{.bend_cost = 1, .deviation = 100};

  // Every net number is set, whether or not the board has such a net.
  const NetSet all = ~NetSet();
  return {{
      {LineType::kDelete, all},
      {LineType::kRoute, supply_nets, kForSupply},
      {LineType::kRoute, ~supply_nets, kForSignals},
      {LineType::kViaReduce, all},
      {LineType::kRoute, all, kForTheRest},
      {LineType::kViaReduce, all},
      {LineType::kSmooth, all},
      {LineType::kRoute, all, kForTheRest},
      {LineType::kViaReduce, all},
      {LineType::kSmooth, all},
  }};
}

std::string PackStrategy(const Strategy& strategy) {
  std::string bytes;
  for (const StrategyLine& line : strategy) bytes += PackLine(line);
  return bytes;
}

std::optional<Strategy> UnpackStrategy(std::string_view bytes) {
  // Too few bytes give no strategy at all rather than a partial one. Bytes beyond the last record
  // are ignored.
  if (bytes.size() < kStrategyBytes) return {};

  Strategy strategy;
  for (StrategyLine& line : strategy) {
    line = UnpackLine(bytes);
    bytes.remove_prefix(kStrategyLineBytes);
  }
  return strategy;
}

}  // namespace etchwork::router
