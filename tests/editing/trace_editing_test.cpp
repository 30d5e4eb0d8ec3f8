// Changing traces and vias that are on the board.

#include "kernel/plane.h"
#include "trace_board.h"

namespace etchwork {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TraceEditing : public TraceBoard {
 protected:
  // Made after the base constructor has set up the nets and started the editor.
  TraceId loop = AddTrace(kGround, {Pin(1), Bend(1000, 1000), Bend(1000, 2000), Pin(2)});
};

TEST_F(TraceEditing, AJunctionMovesAsOneAndF10PutsItBack) {
  AddTrace(kGround, {Bend(1000, 1000), Bend(2000, 1000)});
  const auto before = std::pair(Traces(), Nets());
  ASSERT_TRUE(Play("pick 80 11\n click 1010 990\n expect \"In - GND NAMED\"\n move 1500 500"));
  // The kernel already holds the new place while the junction is still in hand.
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 1500,500 1000,2000 P2", "GND: 1500,500 2000,1000"));
  EXPECT_FALSE(journey.Overlay().empty());

  ASSERT_TRUE(Play("click 0 4000\n expect \"Already in net VCC\"\n key F10"));
  EXPECT_EQ(std::pair(Traces(), Nets()), before);

  ASSERT_TRUE(Play("click 1000 1000\n click 0 5000"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 P5 1000,2000 P2", "GND: P5 2000,1000"));
  EXPECT_THAT(Nets(), ElementsAre("GND: 1* 2* 3 5*", "VCC: 4 8"));
}

TEST_F(TraceEditing, AMovedPointKeepsItsUnnamedNetOrJoinsAnother) {
  AddTrace(AddNet("UN9", 0, {5}), {Pin(5), Bend(2000, 5000)});
  ASSERT_TRUE(Play("pick 80 11\n click 2000 5000\n click 2000 4000"));
  EXPECT_THAT(Traces(), Contains("UN9: P5 2000,4000"));

  // The end lands inside a segment of the loop, which gets a point there, and Space lets pin 5
  // pass from UN9 to GND.
  ASSERT_TRUE(Play("click 2000 4000\n click 1000 1500\n expect \"Assign to net GND\"\n key Space"));
  EXPECT_THAT(Traces(),
              ElementsAre("GND: P1 1000,1000 1000,1500 1000,2000 P2", "GND: P5 1000,1500"));
}

// A new point dropped on its neighbour (1000, 2000) is removed, but the next click still places
// one. F10 gives pin 1 back its connection. After pick 57 11 the end moves along one axis, so 300
// 2100 comes out as 300,2000.
TEST_F(TraceEditing, InsertsPointsAndDisconnectsAPin) {
  ASSERT_TRUE(Play(R"(
    pick "Add point"
    click 1000 1500
    click 1500 1200
    click 1000 2000
    expect "POINT DELETED"
    click 1500 1800
    key F10
    pick "Disconnect"
    click 200 1000
    move 300 300
    key F10
    click 200 2000
    pick 57 11
    click 300 2100
  )"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 1000,1000 1500,1200 1500,1800 1000,2000 300,2000"));
  EXPECT_THAT(Nets(), Contains("GND: 1* 2 3"));
}

// Each refused place is a shift from (500, 1000). By (0, 2000) the end at pin 1 would reach pin 3;
// by (-1000, 2000) the via would; at y = 4500 the segment would touch the VCC trace.
TEST_F(TraceEditing, ASegmentLeavesItsPinsAndTakesItsViaAlong) {
  kernel.SetPointAnchor(loop, 2, Anchor::On(*kernel.CreateVia({1000, 1000})));
  AddTrace(kSupply, {Pin(4), Pin(8)});
  const auto before = Traces();
  ASSERT_TRUE(Play(R"(
    pick 80 11
    click 500 1000
    click 500 3000
    expect "Can't CONNECT to Pin"
    click -500 3000
    expect "Via ON Pin !"
    click 500 4500
    expect "Interconnection !"
    key F10
    click 0 4500
    move 500 4500
    key F10
  )"));
  EXPECT_EQ(Traces(), before);

  // The pins stay where they are and get a new bend next to them, such as (0, 500) beside pin 1.
  // The via is no pin and moves along.
  ASSERT_TRUE(Play("click 500 1000\n click 500 500\n click 0 4500\n click 300 4500"));
  EXPECT_THAT(Traces(),
              ElementsAre("GND: P1 0,500 V1000,500 1000,2000 P2", "VCC: P4 300,4000 300,8000 P8"));
}

TEST_F(TraceEditing, AddsMovesAndDeletesAVia) {
  AddTrace(kSupply, {Pin(4), Bend(2000, 4000)});
  ASSERT_TRUE(Play(R"(
    pick "Add via"
    click 0 3000
    expect "Can't PLACE on Pin"
    click 1000 1500
    expect "Can't PLACE on Segment"
    click 1010 2010
    click 2000 4000
    expect "Interconnection !"
    click 1500 2000
    click 1500 2000
    expect "ALREADY EXIST"
    pick 80 11
    click 1500 2000
    move 3000 3000
    key F10
  )"));
  EXPECT_THAT(Traces(), Contains("GND: P1 1000,1000 V1500,2000 P2"));

  // The segment after the via now lies on the solder layer, so the via joins two layers and cannot
  // be deleted until both sides are on one layer again.
  kernel.SetSegmentStyle(loop, 3, Layer::kSolder, 12);
  ASSERT_TRUE(Play(R"(
    pick "Disconnect"
    click 1400 2000
    expect "CAN'T DISCONNECT THIS PIN"
    pick 80 10
    click 1500 2000
    key Space
    expect "VIA CAN'T BE DELETED"
  )"));
  kernel.SetSegmentStyle(loop, 3, Layer::kComponent, 12);
  ASSERT_TRUE(Play("click 1500 2000\n key Space\n expect \"VIA DELETED\""));
  EXPECT_THAT(Traces(), Contains("GND: P1 1000,1000 1500,2000 P2"));
  EXPECT_EQ(kernel.CountVias(), 0);
}

// A click anywhere agrees, as Space does. Without its middle segment the loop becomes two traces;
// the UN1 trace has only one segment and goes with its via and its net.
TEST_F(TraceEditing, DeletesSegmentsPointsAndTexts) {
  AddTrace(AddNet("UN1", 0, {5}), {Pin(5), Anchor::On(*kernel.CreateVia({900, 5000}))});
  kernel.CreateText({3000, 3000}, "NOTE", {});
  ASSERT_TRUE(Play(R"(
    pick 80 10
    click 1000 1000
    expect "DELETE BEND POINT"
    key F10
    click 1000 1500
    expect "DELETE SEGMENT"
    click 0 0
    click 500 5000
    key Space
  )"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 1000,1000", "GND: 1000,2000 P2"));
  EXPECT_EQ(kernel.CountVias(), 0);

  ASSERT_TRUE(Play(R"(
    click 1000 1000
    key Space
    expect "TRACE EMPTY"
    click 3010 3010
    expect "DELETE TEXT ?"
    key Space
  )"));
  EXPECT_THAT(Nets(), ElementsAre("GND: 1 2* 3", "VCC: 4 8"));
  EXPECT_THAT(kernel.Texts().ToVector(), IsEmpty());
}

// The first click picks the last segment, which stays chosen through the refusals. (2000, 7500) is
// on the segment next to it, with a single point between. With the first segment as partner, the
// one new point replaces (3000, 5000) and the via.
TEST_F(TraceEditing, AShortcutReplacesThePointsBetweenOrCutsTheTrace) {
  AddTrace(kSupply, {Pin(4), Bend(1000, 4000), Bend(3000, 5000),
                     Anchor::On(*kernel.CreateVia({3000, 7000})), Bend(1000, 8000), Pin(8)});
  ASSERT_TRUE(Play(R"(
    pick "Shortcut"
    click 500 8000
    click 500 1000
    expect "Not in TRACE"
    click 600 8000
    expect "Same SEGMENT"
    click 2000 7500
    expect "Use DELETE POINT"
    click 500 4000
    expect "Place POINT"
    click 1500 6000
  )"));
  EXPECT_THAT(Traces(), Contains("VCC: P4 1000,4000 1500,6000 1000,8000 P8"));
  EXPECT_EQ(kernel.CountVias(), 0);

  // F9 in place of a point cuts the trace: the points between the two segments go, the segments
  // stay.
  ASSERT_TRUE(Play("click 500 4000\n click 500 8000\n key F9\n key Space"));
  EXPECT_THAT(Traces(), testing::IsSupersetOf({"VCC: P4 1000,4000", "VCC: 1000,8000 P8"}));
}

TEST_F(TraceEditing, RoundsACornerWithTheRadiusThatItShows) {
  kernel.SetParameter(kParamInchUnits, 1);
  ASSERT_TRUE(Play(R"(
    pick "Round"
    click 1000 1000
    move 1200 1000
    expect "R = .200"
    click 1200 1000
  )"));
  const std::vector<TracePoint> points = kernel.TracePoints(loop).ToVector();
  // The corner gives way to seven arc points: 4 - 1 + 7 = 10. The check also guards the indexing
  // below.
  ASSERT_EQ(points.size(), 10);
  EXPECT_EQ(points[1].at, (Point{800, 1000}));
  for (int arc = 1; arc <= 7; ++arc) {
    EXPECT_NEAR(Distance(points[arc].at, Point{800, 1200}), 200, 1);
    EXPECT_GT(points[arc].at.x, points[arc - 1].at.x);
  }
}

TEST_F(TraceEditing, ALayerChangeMakesAndRemovesVias) {
  ASSERT_TRUE(Play("pick 88 10\n click 1000 1500\n expect \"side - COMP.LAYER\"\n pick 102 4"));
  // The middle segment alone changes sides, so both its bends become vias. Moving the whole trace
  // later makes them needless, since pins 1 and 2 are drilled.
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 V1000,1000 [13] V1000,2000 [2] P2"));
  EXPECT_EQ(kernel.SelectedItem(102), 15);

  ASSERT_TRUE(Play("click 1000 1500\n pick 102 4\n expect \"NO CHANGE\""));
  ASSERT_TRUE(Play("pick 88 12\n click 500 1000\n pick 102 4"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 [13] 1000,1000 1000,2000 P2"));
  EXPECT_EQ(kernel.CountVias(), 0);
}

TEST_F(TraceEditing, ARefusedLayerChangeChangesNothing) {
  AddTrace(kSupply, {Pin(4), Bend(500, 6000), Pin(8)});
  // This solder trace runs through (1000, 1000), where the first segment would end on the same
  // layer.
  AddTrace(kSupply, {Bend(1000, 500), Bend(1000, 1200)}, Layer::kSolder);
  // The bend at (0, 7000) lies on pin 7 without being connected to it, so a via there is refused.
  AddTrace(kGround, {Pin(3), Bend(-500, 3000), Bend(0, 7000), Bend(-900, 7000)});
  const auto before = Traces();
  ASSERT_TRUE(Play(R"(
    pick 88 10
    click 500 1000
    pick 102 4
    expect "Interconnection !"
    click -500 7000
    pick 102 4
    expect "Via on Pin ?"
    pick 88 12
    click 250 5000
    pick 102 4
    expect "Pad undf. on this side !"
  )"));
  EXPECT_EQ(Traces(), before);
}

TEST_F(TraceEditing, ChangesWidthsAndViaSizes) {
  kernel.SetParameterWord(ParamTraceWidths(8), 40);
  kernel.SetParameterWord(ParamTraceWidths(9), 55);
  ASSERT_TRUE(Play(R"(
    pick 88 13
    click 500 1000
    pick 16 10
    pick 88 11
    click 1000 1500
    expect "COMP.LAYER / .040"
    pick 16 11
    pick "Via sizes"
    pick "mm"
    pick "P.ML"
    type "6.4"
    pick "P.ML"
    type "6.5"
    expect "Out of range !!!"
    pick "H.cat"
    type "7"
    pick "Inches"
    expect ".252"
    pick "Back"
  )"));
  // A point holds the width of the segment that begins in it, so the change of the middle segment
  // shows at point 2.
  for (const auto& [index, width] : {std::pair(1, 40), {2, 55}, {3, 40}}) {
    EXPECT_EQ(kernel.GetTracePoint(loop, index)->width, width);
  }
  // 6.4 mm is 251.97 mils, stored as 252. 6.5 mm would be 256 and is refused, so the 252 remains.
  EXPECT_EQ(kernel.GetViaDefaults().middle_layers, 252);
  EXPECT_EQ(kernel.GetViaDefaults().hole_category, 7);
}

}  // namespace
}  // namespace etchwork
