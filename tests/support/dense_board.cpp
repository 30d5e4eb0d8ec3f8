/*
 * Generates a regular board of any size from one shared package, laid out in rows and wired from
 * each component to the next. Components come first, because signals and supplies refer to their
 * ids, and signal nets come before the supply nets, so that their numbers can match their names.
 * Pins 1 to 7 receive signals, 9 to 15 drive them, and 8 and 16 are left to the supplies.
 */
#include "support/dense_board.h"

#include <string>

namespace etchwork {
namespace {

constexpr int kColumns = 40;
constexpr Point kPitch{700, 1000};
constexpr int kPinPitch = 100;
constexpr int kRowDistance = 300;
constexpr int kPinsInRow = kDenseBoardPins / 2;
constexpr int kRoutedSignals = 6;
constexpr int kTraceWidth = 12;

// Counter-clockwise from the top left.
Point PadPosition(int pad) {
  return pad <= kPinsInRow ? Point{0, kPinPitch * (kPinsInRow - pad)}
                           : Point{kRowDistance, kPinPitch * (pad - kPinsInRow - 1)};
}

SymbolId AddPackage(Kernel& kernel) {
  const SymbolId symbol = *kernel.CreateSymbol("DIL16");
  for (int pad = 1; pad <= kDenseBoardPins; ++pad) {
    kernel.AddSymbolPad(symbol, PadPosition(pad), {60, 70, 60, 70, 60, 32});
  }
  kernel.SetPadShape(symbol, 1, SetBits(kAllSquareBits));
  kernel.AddSymbolElement(
      symbol, SymbolElement::MakeRectangle({50, -50}, {200, 800}, Layer::kComponentPrint, 0));
  kernel.AddSymbolElement(
      symbol, SymbolElement::MakeArc({{150, 750}, 40, 720, 720}, Layer::kComponentPrint, 0));
  return symbol;
}

Box AddComponents(Kernel& kernel, int count) {
  const SymbolId package = AddPackage(kernel);
  // Rounds up, so that a part row counts: 1000 components give 25 rows and 41 give 2.
  const int rows = (count + kColumns - 1) / kColumns;
  // Centres the grid on the origin: 25 rows start at -14000,-12500.
  const Point corner{-kPitch.x * kColumns / 2, -kPitch.y * rows / 2};
  for (int place = 0; place < count; ++place) {
    const ComponentId component = *kernel.CreateComponent("U" + std::to_string(place + 1));
    const int row = place / kColumns;
    const int column = place % kColumns;
    kernel.SetComponentSymbol(component, package);
    kernel.MoveComponent(component, corner + Point{kPitch.x * column, kPitch.y * row});
    kernel.MoveComponentName(component, {50, 790});
  }
  return Box{corner, -corner}.Grown(kRowDistance);
}

// Five segments, with a change of sides on the way. Without a pin to go to, it ends in the open.
void Route(Kernel& kernel, NetId net, PinId from, PinId to) {
  // From pin 15 of a component at 0,0, the trace starts at 300,600, bends at 350,600 and 400,700,
  // changes sides in a via at 500,700, and passes 650,700 to reach 700,700. That is pin 1 of the
  // next component, one pitch to the right.
  constexpr int kStep = kPinPitch / 2;
  const Point start = kernel.GetComponentPin(from)->at;
  const Point end = start + Point{kPitch.x - kRowDistance, kPinPitch};
  const Point middle{(start.x + end.x) / 2, end.y};

  const TraceId trace = *kernel.CreateTrace();
  const auto add = [&](const Anchor& anchor, Layer layer) {
    kernel.AddTracePoint(trace, anchor, layer, kTraceWidth);
  };
  add(Anchor::On(from), Layer::kComponent);
  add(Anchor::At({start.x + kStep, start.y}), Layer::kComponent);
  add(Anchor::At({start.x + 2 * kStep, end.y}), Layer::kComponent);
  add(Anchor::On(*kernel.CreateVia(middle)), Layer::kSolder);
  add(Anchor::At({end.x - kStep, end.y}), Layer::kSolder);
  add(to.component ? Anchor::On(to) : Anchor::At(end), Layer::kSolder);
  kernel.AttachTraceToNet(trace, net);
}

void AddSignals(Kernel& kernel, ComponentId driver, ComponentId receiver) {
  for (int signal = 1; signal < kPinsInRow; ++signal) {
    // Each driver owns seven numbers, whether routed or not: the second has N8 to N14.
    const int number = (driver.number() - 1) * (kPinsInRow - 1) + signal;
    const NetId net = *kernel.CreateNet("N" + std::to_string(number));
    const PinId from{driver, kDenseBoardPins - signal};
    const PinId to{receiver, signal};
    const bool routed = signal <= kRoutedSignals;
    for (const PinId pin : {from, to}) {
      // The last component of a row has no receiver, so its nets hold the driving pin alone.
      if (pin.component) kernel.AddNetNode(net, pin, routed ? kNodeConnected : 0);
    }
    if (routed) Route(kernel, net, from, to);
  }
}

void AddSupply(Kernel& kernel, std::string_view name, int pin) {
  const NetId net = *kernel.CreateNet(name);
  kernel.SetNetFlags(net, SetBits(kNetSupply));
  for (const Component& part : kernel.Components()) kernel.AddNetNode(net, {part.id, pin}, 0);
}

void AddOutline(Kernel& kernel, const Box& box) {
  const TraceId outline = *kernel.CreateTrace(OutlineOf(kBoardPage));
  for (const Point corner : {box.least, Point{box.greatest.x, box.least.y}, box.greatest,
                             Point{box.least.x, box.greatest.y}, box.least}) {
    kernel.AddTracePoint(outline, Anchor::At(corner), Layer::kComponentPrint, 0);
  }
}

}  // namespace

void BuildDenseBoard(Kernel& kernel, int component_count) {
  kernel.CreatePage(kBoardPage, "DENSE");
  // The components are placed first, as their extent gives the box for the outline.
  AddOutline(kernel, AddComponents(kernel, component_count));
  for (int number = 1; number <= component_count; ++number) {
    // Without this, a net would run from the end of one row to the start of the next, where
    // Route's fixed shape does not lead.
    const bool ends_row = number % kColumns == 0 || number == component_count;
    AddSignals(kernel, ComponentId(number), ComponentId(ends_row ? 0 : number + 1));
  }
  AddSupply(kernel, "SPL0", kPinsInRow);
  AddSupply(kernel, "SPL1", kDenseBoardPins);
}

}  // namespace etchwork
