/*
 * Fills a kernel with test boards, either from places the caller names or from a seeded random
 * generator. BoardMaker gives each pin a component of its own, so a PinId stands for one pad
 * anywhere on the board. Crowder draws places, pads and net sizes and passes them to a BoardMaker.
 * Its methods share one generator, so an added, dropped or reordered draw changes the rest of the
 * board for the same seed.
 */
#include "support/board_maker.h"

#include <random>
#include <set>
#include <string>
#include <utility>

namespace etchwork {
namespace {

constexpr int kPinPitch = 100;

class Crowder {
 public:
  Crowder(Kernel& kernel, const CrowdedBoard& plan)
      : kernel_(kernel), maker_(kernel), plan_(plan), random_(plan.seed) {}

  void Make() {
    maker_.SetOutline(Box{{}, plan_.size});
    // A net of one to four connections takes one pin more than that. About every second round also
    // leaves a pin without a net.
    for (int left = plan_.connections; left > 0;) {
      const int connections = std::min(left, 1 + Below(4));
      const Point first = FreePlace({}, kBoardLimit);
      std::vector<PinId> pins{AddPin(first)};
      while (std::ssize(pins) <= connections) pins.push_back(AddPin(FreePlace(first, plan_.reach)));

      const NetId net = maker_.AddNetOf(pins);
      if (plan_.mixed && Below(6) == 0) kernel_.SetNetFlags(net, SetBits(kNetSupply));
      if (Below(2) == 0) AddPin(FreePlace({}, kBoardLimit));
      left -= connections;
    }
  }

 private:
  // The limit must be above zero. The numbers of mt19937 are the same with every standard library,
  // which uniform_int_distribution does not promise.
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  // Counts up from the lower end: centre 400, reach 300 and size 1200 give 100 to 700, so Below(7)
  // picks one of seven places. Centre and reach must be multiples of the pitch to stay on the
  // grid.
  int Near(int centre, int reach, int size) {
    const int least = std::max(centre - reach, kPinPitch);
    const int greatest = std::min(centre + reach, size - kPinPitch);
    return least + kPinPitch * Below((greatest - least) / kPinPitch + 1);
  }

  Point FreePlace(Point centre, int reach) {
    while (true) {
      const Point at{Near(centre.x, reach, plan_.size.x), Near(centre.y, reach, plan_.size.y)};
      // Only a new place ends the loop, so the plan must leave a free one within reach.
      if (taken_.emplace(at.x, at.y).second) return at;
    }
  }

  PinId AddPin(Point at) {
    constexpr PadSizes kLargePad{.component_layer = 80, .solder_layer = 80, .hole = 40};
    constexpr PadSizes kPads[] = {kThroughPad, kLargePad, kComponentSidePad, kSolderSidePad};
    if (!plan_.mixed) return maker_.AddPin(at);

    const PadSizes& sizes = kPads[Below(4)];
    // Large pads stay on their places: two of them, 100 apart and each moved 12 towards the other,
    // would overlap by 4.
    if (sizes != kLargePad && Below(2) == 0) at += Point{Below(25) - 12, Below(25) - 12};
    return maker_.AddPin(at, sizes, Below(2) == 0);
  }

  Kernel& kernel_;
  BoardMaker maker_;
  CrowdedBoard plan_;
  std::mt19937 random_;
  std::set<std::pair<int, int>> taken_;
};

}  // namespace

void BoardMaker::SetOutline(const Box& box) {
  SetOutline(
      {box.least, {box.greatest.x, box.least.y}, box.greatest, {box.least.x, box.greatest.y}});
}

void BoardMaker::SetOutline(const std::vector<Point>& corners) {
  const TraceId outline = *kernel_.CreateTrace(OutlineOf(kBoardPage));
  kernel_.SetTraceFlags(outline, SetBits(kTraceIsOutline));
  // The remainder brings back the first corner at the end, which closes the outline. The list must
  // not be empty.
  for (std::size_t index = 0; index <= corners.size(); ++index) {
    kernel_.AddTracePoint(outline, Anchor::At(corners[index % corners.size()]), Layer{}, 0);
  }
}

PinId BoardMaker::AddPin(Point at, const PadSizes& sizes, bool mirrored) {
  const std::string name =
      "P" + std::to_string(sizes.component_layer) + "-" + std::to_string(sizes.solder_layer);
  // Pads with the same two layer sizes share a symbol, such as P62-62, and with it the hole of the
  // first.
  if (!kernel_.FindSymbol(name)) {
    const SymbolId symbol = *kernel_.CreateSymbol(name);
    kernel_.AddSymbolPad(symbol, {}, sizes);
    kernel_.SetPadShape(symbol, 1, SetBits(kAllSquareBits));
  }

  const ComponentId component =
      *kernel_.CreateComponent("X" + std::to_string(kernel_.CountComponents().count + 1));
  kernel_.SetComponentSymbol(component, kernel_.FindSymbol(name)->id);
  kernel_.SetComponentOrientation(component, {.mirrored = mirrored});
  kernel_.MoveComponent(component, at);
  return {component, 1};
}

NetId BoardMaker::AddNet(const std::vector<Point>& places, const PadSizes& sizes) {
  std::vector<PinId> pins;
  for (const Point at : places) pins.push_back(AddPin(at, sizes));
  return AddNetOf(pins);
}

NetId BoardMaker::AddNetOf(const std::vector<PinId>& pins) {
  // The name needs the number, which is known only once the net exists.
  const NetId net = *kernel_.CreateNet("");
  kernel_.RenameNet(net, "N" + std::to_string(net.number()));
  kernel_.SetNetFlags(net, SetBits(kNetChosen));
  for (const PinId pin : pins) kernel_.AddNetNode(net, pin, 0);
  return net;
}

TraceId BoardMaker::AddTrace(NetId net, const std::vector<Corner>& corners) {
  const TraceId trace = *kernel_.CreateTrace();
  kernel_.AttachTraceToNet(trace, net);
  for (const Corner& corner : corners) {
    const PickWindow spot = PickWindow::Around(corner.at, 0);
    Anchor anchor = Anchor::At(corner.at);
    if (corner.via) {
      // A via already at this point is used again, so traces can meet in it.
      const auto via = kernel_.FindViaInBox(spot);
      anchor = Anchor::On(via ? via->id : *kernel_.CreateVia(corner.at));
    } else if (const auto hit = kernel_.PickComponent(spot)) {
      anchor = Anchor::On(hit->pin);
    }
    kernel_.AddTracePoint(trace, anchor, corner.layer, corner.width);
  }
  return trace;
}

void MakeCrowdedBoard(Kernel& kernel, const CrowdedBoard& plan) { Crowder(kernel, plan).Make(); }

}  // namespace etchwork
