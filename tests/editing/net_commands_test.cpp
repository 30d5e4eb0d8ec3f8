// The trace editor's commands on whole nets.

#include "trace_board.h"

namespace etchwork {
namespace {

using testing::Contains;
using testing::ElementsAre;
using NetCommands = TraceBoard;

TEST_F(NetCommands, TestsAndSplitsANet) {
  // The click at (1000, 1500) later hits the middle segment between the two bends. Deleting it
  // leaves a stub at pin 1 and another at pin 2, which still holds pin 3.
  AddTrace(kGround, {Pin(1), Bend(1000, 1000), Bend(1000, 2000), Pin(2)});
  AddTrace(kGround, {Pin(2), Pin(3)});
  ASSERT_TRUE(Play(R"(
    pick "Test net"
    click 500 1000
    expect "Net GND Undivided"
    click 0 0
    pick "Split net"
    click 500 1000
    expect "Net GND Undivided"
    pick 80 10
    click 1000 1500
    key Space
    pick "Test net"
    click 500 1000
    expect "This Part of Net GND Unconnected"
    click 0 0
    pick "Split net"
    click 500 2000
    expect "Disconnect from GND"
    key Space
  )"));
  // The part that was clicked for the split, pins 2 and 3, moves to a new net with its traces; pin
  // 1 keeps the name GND.
  EXPECT_THAT(Nets(), ElementsAre("UN1: 2* 3*", "GND: 1*", "VCC: 4 8"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 1000,1000", "UN1: P2 P3", "UN1: 1000,2000 P2"));
}

TEST_F(NetCommands, TracesTouchByCopperOnOneLayerOnly) {
  AddTrace(kGround, {Pin(1), Bend(1000, 1000), Bend(1000, 2500), Pin(2)});
  // The branch ends 8 mils beside the vertical segment at x = 1000 and shares no point with it.
  // The net is whole only because the copper overlaps.
  const TraceId branch = AddTrace(kGround, {Pin(3), Bend(2000, 3000), Bend(1008, 1500)});
  ASSERT_TRUE(Play("pick 86 4\n expect \"All Nets OK\""));

  // Segment 2 is the one that ends at the trunk. On the solder layer it no longer touches the
  // trunk, so pin 3 is cut off.
  kernel.SetSegmentStyle(branch, 2, Layer::kSolder, 12);
  ASSERT_TRUE(Play("pick 86 4\n expect \"GND Divided\"\n expect \"Look for red Nodes\""));
  EXPECT_TRUE(kernel.FindMarkedNode(kGround, WithBits(kNodeFailed)));
  ASSERT_TRUE(Play("pick 86 3\n expect \"Net GND Unconnected\"\n click 0 0"));
}

TEST_F(NetCommands, AWholeBusMemberLeavesItsBus) {
  const NetId member = AddNet("D0", kNetBusMember, {5, 6});
  kernel.SetNetParent(member, AddNet("DATA", kNetBus, {}));
  AddTrace(member, {Pin(5), Pin(6)});
  // The trace joins both pins, so the click takes the whole net: nothing is split off, and the net
  // just loses its parent and the member flag.
  ASSERT_TRUE(Play("pick 86 11\n click 0 5500\n expect \"Disconnect from Bus DATA\"\n key Space"));
  const Net net = *kernel.GetNet(member);
  EXPECT_EQ(std::tuple(net.flags, net.parent, net.node_count), std::tuple(kNetShown, NetId(), 2));
}

TEST_F(NetCommands, ShowsAndNamesANet) {
  const NetId net = AddNet("UN1", 0, {5, 6});
  ASSERT_TRUE(Play("pick 80 15\n click 0 5000\n expect \"In - UN1 UNNAMED\""));
  EXPECT_FALSE(journey.Overlay().empty());
  // A refused name ends the command for that net, so the script clicks the net again before each
  // new try.
  ASSERT_TRUE(Play(R"(
    pick "Name net"
    click 0 1000
    expect "Net GND Already Named"
    click 0 5000
    type "A.B"
    expect "Wrong Net Name"
    click 0 5000
    type "VCC"
    expect "Net VCC Already Exists"
    click 0 5000
    type "SPL2"
  )"));
  EXPECT_EQ(kernel.GetNet(net)->name, "SPL2");
  // The net began with no flags. The accepted name brings the supply flag along with the named
  // one.
  EXPECT_EQ(kernel.GetNet(net)->flags, kNetShown | kNetNamed | kNetSupply);
}

TEST_F(NetCommands, ReconnectsOneNetOrThoseWithoutTraces) {
  AddTrace(kGround, {Pin(1), Anchor::On(*kernel.CreateVia({900, 900})), Pin(3)});
  kernel.AddNetNode(kGround, {ComponentId(77), 1}, 0);
  ASSERT_TRUE(Play(R"(
    pick 102 4
    pick "All nets"
    key F10
    expect "Pad UNDEFINED on this side !!"
    pick 102 15
    pick "All nets"
    key F10
    expect "COMPLETED"
  )"));
  // The command for all nets passes over GND, which has a trace, even though its pin 2 is still
  // open.
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 V900,900 P3", "VCC: P8 P4"));

  ASSERT_TRUE(Play("pick 84 10\n click 0 2000\n expect \"TRACES in GND ?\"\n key Space"));
  // For a single net the old traces are given up after the question, and the via goes with them;
  // the new ones join all three pins.
  EXPECT_THAT(Traces(), ElementsAre("GND: P2 P1", "VCC: P8 P4", "GND: P3 P2"));
  EXPECT_THAT(Nets(), Contains("GND: 1* 2* 3*"));
  EXPECT_EQ(kernel.CountVias(), 0);
  ASSERT_TRUE(Play("pick 80 1\n expect program LAYOUT"));
}

}  // namespace
}  // namespace etchwork
