// Drawing and copying traces, and the geometry of rounded corners.

#include "editing/traces/rounding.h"
#include "kernel/plane.h"
#include "trace_board.h"

namespace etchwork {
namespace {

using editing::traces::RoundLead;
using testing::ElementsAre;
using testing::IsEmpty;
using TraceDrawing = TraceBoard;

// Space agrees to join GND, and the change of layer at the bend makes it a via. A pin of VCC is
// refused without ending the trace, which then takes the free pin 5 into GND.
TEST_F(TraceDrawing, JoinsANamedNetThroughAViaAndRefusesASecondOne) {
  ASSERT_TRUE(Play(R"(
    pick "Draw trace"
    click 0 1000
    expect "Assign to net GND"
    key Space
    expect "TO U1, 1"
    click 500 1000
    expect "BEND POINT"
    pick 102 4
    click 0 4000
    expect "Already in net VCC"
    expect "SELECT NEXT"
    click 0 5000
    key F10
  )"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 V500,1000 [13] P5"));
  EXPECT_THAT(Nets(), ElementsAre("GND: 1* 2 3 5*", "VCC: 4 8"));
  EXPECT_EQ(kernel.GetNet(kGround)->flags, kNetShown | kNetNamed);
}

// F10 declines a merge; the clicks at 0 0 agree to it and place no point. The junction puts a new
// point into the UN7 trace, while (500, 6000) is an end already. Both old nets dissolve into UN1.
TEST_F(TraceDrawing, MergesUnnamedNetsAndMakesAJunction) {
  AddTrace(AddNet("UN7", 0, {5}), {Pin(5), Bend(2000, 5000)});
  AddTrace(AddNet("UN8", 0, {6}), {Pin(6), Bend(500, 6000)});
  ASSERT_TRUE(Play(R"(
    pick "Draw trace"
    click 1000 5000
    expect "Merge net UN7"
    key F10
    expect "SELECT NEXT"
    click 1000 5000
    click 0 0
    click 500 6000
    expect "Merge net UN8"
    click 0 0
    key F9
    expect "COMPLETED"
    key F10
  )"));
  EXPECT_THAT(Traces(), ElementsAre("UN1: P5 1000,5000 2000,5000", "UN1: P6 500,6000",
                                    "UN1: 1000,5000 500,6000"));
  EXPECT_THAT(Nets(), ElementsAre("UN1: 5* 6*", "GND: 1 2 3", "VCC: 4 8"));
}

// The first try starts in the middle of the GND trace, where no junction or via may stay behind.
// Later, pin 8 cannot start a solder segment, as its only pad is on the component layer.
TEST_F(TraceDrawing, ATraceOfOnePointLeavesNothingBehind) {
  AddTrace(kGround, {Pin(1), Bend(2000, 1000)});
  kernel.CreateVia({3000, 6000});
  const auto before = std::pair(Traces(), Nets());
  ASSERT_TRUE(Play(R"(
    pick "Draw trace"
    click 1000 1000
    key Space
    pick 102 4
    click 1000 1000
    pick 102 15
    key F9
    expect "TRACE EMPTY"

    pick 58 11
    click 3000 3000
    expect "PIN NOT FOUND"
    click 3000 6010
    expect "CONNECTED TO VIA"
    key F9
    expect "TRACE EMPTY"
    click 5 8005
    key Space
    expect "CONNECTED TO U1, 8"
    pick 102 4
    click 0 4000
    expect "Pad undf. on this side !"
    pick "Cancel"
  )"));
  EXPECT_EQ(std::pair(Traces(), Nets()), before);
  EXPECT_EQ(kernel.CountVias(), 1);
}

TEST_F(TraceDrawing, RoundsWithTheKeyedRadiusButNotAfterTwoClicksOnOnePlace) {
  ASSERT_TRUE(Play(R"(
    pick "Draw trace"
    pick 57 11
    click 1000 0
    click 2000 100
    pick 59 11
    key -
    key -
    key -
    key +
    click 3000 1000
    click 3000 1000
    click 4000 2000
    key F10
  )"));
  EXPECT_EQ(kernel.GetCaption({59, 11}), "ON R:.198");
  // The corner at (3000, 0) is rounded by 198 mils: the arc runs from 3000 - 198 = 2802 to (3000,
  // 198) in steps of 15 degrees. The second click on (3000, 1000) adds no point and leaves that
  // corner sharp.
  EXPECT_THAT(Traces(), ElementsAre("UN1: 1000,0 2000,0 2802,0 2853,7 2901,27 2942,58 2973,99 "
                                    "2993,147 3000,198 3000,1000 4000,2000"));
}

TEST_F(TraceDrawing, CopiesWithViasAndTakesARefusedCopyBack) {
  // The first copy lies 4000 up, on the free pins 5 and 6. The second, 2000 up, would join pin 3
  // of GND to pin 4 of VCC; when it is refused, its via must go too, which leaves two.
  const TraceId trace =
      AddTrace(kGround, {Pin(1), Anchor::On(*kernel.CreateVia({500, 1500})), Pin(2)});
  kernel.SetSegmentStyle(trace, 2, Layer::kSolder, 12);
  ASSERT_TRUE(Play(R"(
    pick "Copy trace"
    click 200 1200
    expect "PLACE NEXT"
    click 200 5200
    click 200 3200
    key Space
    expect "Already in net VCC"
    key F10
  )"));
  EXPECT_THAT(Traces(), ElementsAre("GND: P1 V500,1500 [13] P2", "UN1: P5 V500,5500 [13] P6"));
  EXPECT_THAT(Nets(), ElementsAre("UN1: 5* 6*", "GND: 1 2 3", "VCC: 4 8"));
  EXPECT_EQ(kernel.CountVias(), 2);
}

TEST(RoundLead, IsPlainWithoutATurnAndHasNoArcPointsWhenTiny) {
  EXPECT_THAT(RoundLead({}, {1, 0}, {900, 0}, 200, false).bends, IsEmpty());
  EXPECT_THAT(RoundLead({}, {1, 0}, {-900, 0}, 200, true).bends, IsEmpty());
  EXPECT_THAT(RoundLead({}, {}, {900, 900}, 200, false).bends, IsEmpty());
  EXPECT_THAT(RoundLead({}, {1, 0}, {900, 900}, 9, true).bends,
              ElementsAre(Point{891, 0}, Point{900, 9}));
}

TEST(RoundLead, FollowsItsCircleAndLeavesAlongTheTangent) {
  // The radius of 200 shrinks where it does not fit: to 150 for (1000, 150) and to half of 300 for
  // the target behind. The square turn back takes half of 900 instead, 450.
  const struct {
    Point to;
    bool square;
    Point centre;
  } cases[] = {
      {{1000, 700}, false, {0, 200}},   {{1000, -700}, false, {0, -200}},
      {{1000, 150}, false, {0, 150}},   {{-1000, 300}, false, {0, 150}},
      {{-1000, -900}, true, {0, -450}}, {{1000, -700}, true, {800, -200}},
  };
  for (const auto& [to, square, centre] : cases) {
    SCOPED_TRACE(testing::Message() << to.x << "," << to.y);
    const std::vector<Point> bends = RoundLead({}, {5, 0}, to, 200, square).bends;
    ASSERT_FALSE(bends.empty());
    const int radius = std::abs(centre.y);
    EXPECT_GT(bends.front().x, 0);
    for (const Point bend : bends) EXPECT_NEAR(Distance(bend, centre), radius, 1);
    EXPECT_NEAR(Distance(centre, Segment{bends.back(), to}), radius, 1);
    // The quotient is how far, in mils, the last bend lies from the exact tangent point; 1.5
    // allows for rounding to whole coordinates.
    EXPECT_NEAR(Dot(bends.back() - centre, to - bends.back()) / Distance(to, bends.back()), 0, 1.5);
  }
}

}  // namespace
}  // namespace etchwork
