/*
 * Gathers the pins that tie a component to the placed ones, and works out from them where to look
 * and what a spot costs. CollectNets makes one descriptor per net, guided by the flags that the
 * placement run sets. RegionNearNets and PositionCost then need only the descriptors, not the
 * kernel.
 */
#include "placement/automatic/wiring.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace etchwork::placement {
namespace {

constexpr int kMostOwnPins = 512;
constexpr int kMostPlacedPins = 1500;  // Of all the nets together.
constexpr int kCostUnit = 64;
constexpr int kCostWithoutPins = 32000;

// About the length of a track that may run diagonally.
int OctDistance(Point from, Point to) {
  const int across = std::abs(from.x - to.x) / kCostUnit;
  const int up = std::abs(from.y - to.y) / kCostUnit;
  // For 640 across and 256 up this is 10 + 4 / 2 = 12 units.
  return std::max(across, up) + std::min(across, up) / 2;
}

std::vector<Point> PlacedPins(Kernel& kernel, const ComponentFlagTable& flags, NetId net,
                              int most) {
  std::vector<Point> pins;
  for (const NetNode& node : kernel.NetNodes(net)) {
    if (std::ssize(pins) == most) break;
    if (!flags.Has(node.pin.component, kPlacedThisRun)) continue;
    if (const auto pin = kernel.GetComponentPin(node.pin)) pins.push_back(pin->at);
  }
  return pins;
}

}  // namespace

Wiring CollectNets(Kernel& kernel, const ComponentFlagTable& flags, ComponentId component) {
  const auto record = kernel.GetComponent(component);
  if (!record) return {};

  Wiring wiring;
  std::map<NetId, std::size_t> descriptor_of;
  // Shared by the nets in the order of the pads: once 1500 pins are gathered, later nets get no
  // placed pins. RegionNearNets passes over such a net, and PositionCost charges it
  // kCostWithoutPins.
  int room = kMostPlacedPins;
  for (const PadRecord& pad : kernel.SymbolPads(record->symbol)) {
    if (pad.number > kMostOwnPins) break;

    const auto node = kernel.FindPadNet({component, pad.number});
    if (!node || !flags.Has(node->net, kNetHasPlacedPin) || flags.Has(node->net, kIgnoredNet)) {
      continue;
    }
    // Several pads on one net share a descriptor, found by index because the vector may move as it
    // grows.
    const auto [entry, is_new] = descriptor_of.emplace(node->net, wiring.size());
    if (is_new) {
      wiring.push_back({.placed_pins = PlacedPins(kernel, flags, node->net, room)});
      room -= static_cast<int>(wiring.back().placed_pins.size());
    }
    wiring[entry->second].own_pins.push_back(pad.at);
  }
  return wiring;
}

Region RegionNearNets(const Wiring& wiring, int radius, const Box& board) {
  Region region;
  for (const NetDescriptor& net : wiring) {
    if (net.placed_pins.empty()) continue;

    const Region squares = NetSquares(radius, net.placed_pins, board);
    region = MergeRegions(region.empty() ? squares : IntersectRegions(squares, region));
    // Leaving here lets an empty region above mean that no net has been counted yet; otherwise the
    // next net would start afresh.
    if (region.empty()) break;
  }
  return region;
}

int PositionCost(const Wiring& wiring, Point origin, int rotation) {
  int sum = 0;
  for (const NetDescriptor& net : wiring) {
    int shortest = kCostWithoutPins;
    for (const Point offset : net.own_pins) {
      const Point pin = origin + Turned(offset, rotation);
      for (const Point placed : net.placed_pins) {
        shortest = std::min(shortest, OctDistance(pin, placed));
      }
    }
    sum += shortest;
  }
  return sum / static_cast<int>(wiring.size());
}

}  // namespace etchwork::placement
