/*
 * Builds the test board straight through the kernel and then starts the trace editor on it, so
 * that scripts and direct calls work on the same data. AddNet and AddTrace also go round the
 * editor and its questions. Traces and Nets read the board back as text in the kernel's order, for
 * the tests to compare. TearDown runs after each test and checks what a command must not break.
 */
#include "trace_board.h"

#include <set>

namespace etchwork {
namespace {

constexpr char kEmptyBoard[] =
    "000,L3,TEST,I,I,B,0,0,10,10\n400,1,MAINPAGE,0,0,0,0,0,0,10,10\n401,0,0\n401,10,10\n999\n";

std::string PlaceText(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

std::string AnchorText(Kernel& kernel, const Anchor& anchor) {
  if (anchor.IsPin()) return "P" + std::to_string(anchor.Pin().number);
  // A via that no longer exists gives the position of an empty Via instead of a failed access.
  if (anchor.IsVia()) return "V" + PlaceText(kernel.GetVia(anchor.Via()).value_or(Via{}).at);
  return PlaceText(anchor.Position());
}

}  // namespace

TraceBoard::TraceBoard() : journey({.board_text = kEmptyBoard}) {
  const SymbolId symbol = *kernel.CreateSymbol("ROW");
  for (int pin = 1; pin < 8; ++pin)
    kernel.AddSymbolPad(symbol, {0, 1000 * pin}, {60, 70, 60, 70, 60, 32});
  kernel.AddSymbolPad(symbol, {0, 8000}, {.component_layer = 60});
  // Pin() in the header counts on component id 1, so U1 must be the first component.
  kernel.SetComponentSymbol(*kernel.CreateComponent("U1"), symbol);
  // With ids 5 and 6, GND and VCC come after a net such as UN1 in the texts.
  AddNet("GND", kNetNamed, {1, 2, 3}, kGround);
  AddNet("VCC", kNetNamed, {4, 8}, kSupply);

  EXPECT_TRUE(Play("pick 28 15\n expect program VOBLIN\n pick 50 14\n click 0 4000\n view"));
}

void TraceBoard::TearDown() {
  EXPECT_EQ(kernel.GetParameter(kParamNetDisplaySet), 1);
  EXPECT_EQ(kernel.GetParameter(kParamPointDisplaySet), 7);

  std::set<PinId> pins;
  for (const Net& net : kernel.Nets()) {
    // insert gives false for a pin already seen, so a pin in two nets fails here.
    for (const NetNode& node : kernel.NetNodes(net.id)) EXPECT_TRUE(pins.insert(node.pin).second);
  }
  for (const Trace& trace : kernel.Traces()) {
    EXPECT_GE(trace.point_count, 2);
    EXPECT_EQ(std::ssize(kernel.TracePoints(trace.id).ToVector()), trace.point_count);
  }
}

NetId TraceBoard::AddNet(std::string_view name, int flags, std::initializer_list<int> pins,
                         NetId id) {
  const NetId net = *kernel.CreateNet(name, id);
  kernel.SetNetFlags(net, SetBits(flags));
  for (const int pin : pins) kernel.AddNetNode(net, Pin(pin).Pin(), 0);
  return net;
}

TraceId TraceBoard::AddTrace(NetId net, std::initializer_list<Anchor> points, Layer layer) {
  const TraceId trace = *kernel.CreateTrace();
  kernel.AttachTraceToNet(trace, net);
  for (const Anchor& point : points) kernel.AddTracePoint(trace, point, layer, 12);
  return trace;
}

std::vector<std::string> TraceBoard::Traces() {
  std::vector<std::string> texts;
  for (const Trace& trace : kernel.Traces()) {
    std::string text = kernel.GetNet(trace.net).value_or(Net{}).name + ":";
    Layer layer = Layer::kComponent;
    for (const StoredPoint& point : kernel.StoredPoints(trace.id)) {
      text += " " + AnchorText(kernel, point.anchor);
      // A point carries the layer of the segment that begins in it, so the last point has none to
      // show.
      if (point.layer == layer || point.index == trace.point_count) continue;
      layer = point.layer;
      text += " [" + std::to_string(LayerNumber(layer)) + "]";
    }
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> TraceBoard::Nets() {
  std::vector<std::string> texts;
  for (const Net& net : kernel.Nets()) {
    std::string text = net.name + ":";
    for (const NetNode& node : kernel.NetNodes(net.id)) {
      text += " " + std::to_string(node.pin.number) + (node.marks & kNodeConnected ? "*" : "");
    }
    texts.push_back(text);
  }
  return texts;
}

}  // namespace etchwork
