// Smoothing and via reduction, each case a small net with traces drawn by hand.
#include "router/router_journey.h"

namespace etchwork::router {
namespace {

using Corners = std::vector<Corner>;

// A corner's layer belongs to the leg that leaves it, so the layer of a last corner has no effect.
// In the expected text a layer is named at the start and where it changes.
struct ReworkCase {
  std::string name;
  std::string_view command;
  std::vector<Point> pins;
  PadSizes pads;
  std::vector<Corners> traces;
  std::vector<Corners> foreign_traces;
  std::vector<std::string> expected;
};

// The test names are made from this output, and googletest accepts letters, digits and underscores
// there, so it must be the bare name. It is found through the namespace of ReworkCase and has to
// stay beside it.
void PrintTo(const ReworkCase& rework, std::ostream* out) { *out << rework.name; }

// A track that dips to the bottom between 300 and 700. It can be freed of its vias by raising the
// middle run or by lowering both outer ones.
const Corners kDip{{{0, 0}}, {{300, 0}, kBottom, kVia}, {{700, 0}, kTop, kVia}, {{1000, 0}}};
const std::string kDipKept = "pin 0,0 top > via 300,0 bottom > via 700,0 top > pin 1000,0";

// A cut takes the same length off both legs of a corner and goes as deep as the surroundings
// allow. With the foreign track ending at 300,100, a cut of 200 from the corner 400,0 would run
// through that end, and 150 gives 250,0 to 400,150. At a junction the cut ends on the joining
// point itself, as going further would leave the branch hanging.
const ReworkCase kSmoothingCases[] = {
    {"CornerBecomesOneDiagonal",
     kSmoothAll,
     {{0, 0}, {100, 100}},
     kThroughPad,
     {{{{0, 0}}, {{50, 0}}, {{100, 0}}, {{100, 100}}}},
     {},
     {"pin 0,0 top > pin 100,100"}},
    {"CutStopsAtAForeignTrack",
     kSmoothAll,
     {{0, 0}, {400, 400}},
     kThroughPad,
     {{{{0, 0}}, {{400, 0}}, {{400, 400}}}},
     {{{{300, 100}}, {{200, 100}}}},
     {"pin 0,0 top > 250,0 > 400,150 > pin 400,400"}},
    {"CutStopsAtAJunction",
     kSmoothAll,
     {{0, 0}, {400, 400}, {300, -200}},
     kThroughPad,
     {{{{0, 0}}, {{400, 0}}, {{400, 400}}}, {{{300, -200}}, {{300, 0}}}},
     {},
     {"pin 0,0 top > 300,0 > 400,100 > pin 400,400", "pin 300,-200 top > 300,0"}},
    {"CutStopsAtAPinOnTheLeg",
     kSmoothAll,
     {{0, 0}, {400, 400}, {200, 0}},
     kThroughPad,
     {{{{0, 0}}, {{400, 0}}, {{400, 400}}}},
     {},
     {"pin 0,0 top > pin 200,0 > 400,200 > pin 400,400"}},
    {"CornerOnAPinStays",
     kSmoothAll,
     {{0, 0}, {400, 0}, {400, 400}},
     kThroughPad,
     {{{{0, 0}}, {{400, 0}, kBottom}, {{400, 400}}}},
     {},
     {"pin 0,0 top > pin 400,0 bottom > pin 400,400"}},
    {"PointWhereTheWidthChangesStays",
     kSmoothAll,
     {{0, 0}, {400, 0}},
     kThroughPad,
     {{{{0, 0}}, {{200, 0}, kTop, false, 30}, {{400, 0}}}},
     {},
     {"pin 0,0 top > 200,0 > pin 400,0"}},
    {"MiddleLegSlides",
     kSmoothAll,
     {{0, 0}, {400, 500}},
     kThroughPad,
     {{{{0, 0}}, {{350, 0}}, {{400, 50}}, {{400, 500}}}},
     {},
     {"pin 0,0 top > 400,400 > pin 400,500"}},
    {"MiddleLegDoesNotSlideToASlant",
     kSmoothAll,
     {{0, 0}, {210, -210}},
     kThroughPad,
     {{{{0, 0}}, {{400, 0}}, {{410, -10}}, {{210, -210}}}},
     {},
     {"pin 0,0 top > 400,0 > 410,-10 > pin 210,-210"}},
    {"JunctionViaDoesNotTurnTheLayer",
     kSmoothAll,
     {{0, 0}, {1000, 0}, {500, 400}},
     kThroughPad,
     {{{{0, 0}}, {{500, 0}, kTop, kVia}, {{1000, 0}}},
      {{{500, 400}, kBottom}, {{500, 0}, kTop, kVia}}},
     {},
     {"pin 0,0 top > via 500,0 > pin 1000,0", "pin 500,400 bottom > via 500,0"}},
    {"NetOnAMiddleLayerIsLeftAlone",
     kSmoothAll,
     {{0, 0}, {100, 100}},
     kThroughPad,
     {{{{0, 0}, LayerOf(5)}, {{100, 0}, LayerOf(5)}, {{100, 100}}}},
     {},
     {"pin 0,0 middle > 100,0 > pin 100,100"}},
};

// The pads and the foreign track decide which way kDip can go. With pads on the component side the
// outer runs cannot be lowered, so the middle one is raised; a top track across x = 500 blocks
// that too, and the trace stays. Through pads let the outer runs go down instead. An end via can
// also be replaced by a run on the other side to a through pin: from 300,0 it goes to the nearer
// pin at 0,0, but from 500,0 both pins are equally far and the via stays.
const ReworkCase kViaCases[] = {
    {"NeedlessPairGoes",
     kReduceAll,
     {{0, 0}, {1000, 0}},
     kComponentSidePad,
     {kDip},
     {},
     {"pin 0,0 top > 300,0 > 700,0 > pin 1000,0"}},
    {"PairUnderAForeignTrackStays",
     kReduceAll,
     {{0, 0}, {1000, 0}},
     kComponentSidePad,
     {kDip},
     {{{{500, -100}}, {{500, 100}}}},
     {kDipKept}},
    {"RunsToThroughPadsTurnOver",
     kReduceAll,
     {{0, 0}, {1000, 0}},
     kThroughPad,
     {kDip},
     {{{{500, -100}}, {{500, 100}}}},
     {"pin 0,0 bottom > 300,0 > 700,0 > pin 1000,0"}},
    {"EveryJunctionOnAMovedRunFollows",
     kReduceAll,
     {{0, 0}, {1000, 0}, {400, 300}, {600, 300}},
     kComponentSidePad,
     {{{{400, 0}, kTop, kVia}, {{400, 300}}}, {{{600, 0}, kTop, kVia}, {{600, 300}}}, kDip},
     {},
     {"pin 0,0 top > 300,0 > 700,0 > pin 1000,0", "400,0 top > pin 400,300",
      "600,0 top > pin 600,300"}},
    {"RunStaysWhereAJunctionHasNoRoomForAVia",
     kReduceAll,
     {{0, 0}, {1000, 0}, {500, 300}},
     kComponentSidePad,
     {{{{500, 0}, kBottom}, {{500, 200}, kTop, kVia}, {{500, 300}}}, kDip},
     {{{{450, -25}}, {{550, -25}}}},
     {kDipKept, "500,0 bottom > via 500,200 top > pin 500,300"}},
    {"ViaThatServesAJunctionStays",
     kReduceAll,
     {{0, 0}, {1000, 0}, {500, 400}},
     kThroughPad,
     {{{{0, 0}}, {{500, 0}, kTop, kVia}, {{1000, 0}}},
      {{{500, 400}, kBottom}, {{500, 0}, kTop, kVia}}},
     {{{{400, 200}}, {{600, 200}}}},
     {"pin 0,0 top > via 500,0 > pin 1000,0", "pin 500,400 bottom > via 500,0"}},
    {"RunBetweenAViaAndAJunctionViaTurnsOver",
     kReduceAll,
     {{0, 0}, {1000, 0}, {500, 400}},
     kComponentSidePad,
     {{{{0, 0}}, {{1000, 0}}}, {{{500, 400}}, {{500, 200}, kBottom, kVia}, {{500, 0}, kTop, kVia}}},
     {},
     {"pin 0,0 top > pin 1000,0", "pin 500,400 top > 500,200 > 500,0"}},
    {"ViaMovesOutToAFirstPointOnATrack",
     kReduceAll,
     {{0, 0}, {1000, 0}, {500, 400}},
     kThroughPad,
     {{{{0, 0}}, {{1000, 0}}}, {{{500, 0}}, {{500, 100}, kBottom, kVia}, {{500, 400}}}},
     {{{{400, 250}}, {{600, 250}}}},
     {"pin 0,0 top > pin 1000,0", "via 500,0 bottom > 500,100 > pin 500,400"}},
    {"EndViaGivesWayToARunBeneathItsCarrier",
     kReduceAll,
     {{0, 0}, {1000, 0}, {300, 400}},
     kThroughPad,
     {{{{0, 0}}, {{1000, 0}}}, {{{300, 400}, kBottom}, {{300, 0}, kTop, kVia}}},
     {{{{200, 200}}, {{400, 200}}}},
     {"pin 0,0 top > pin 1000,0", "pin 300,400 bottom > 300,0 > pin 0,0"}},
    {"EndViaBetweenTwoEqualWaysStays",
     kReduceAll,
     {{0, 0}, {1000, 0}, {500, 400}},
     kThroughPad,
     {{{{0, 0}}, {{1000, 0}}}, {{{500, 400}, kBottom}, {{500, 0}, kTop, kVia}}},
     {{{{400, 200}}, {{600, 200}}}},
     {"pin 0,0 top > pin 1000,0", "pin 500,400 bottom > via 500,0"}},
};

// Each case gets its own fixture, and with it a fresh board.
class RouterRework : public testing::TestWithParam<ReworkCase>, public RouterJourney {};

TEST_P(RouterRework, Gives) {
  const ReworkCase& rework = GetParam();
  const NetId net = board.AddNet(rework.pins, rework.pads);
  // The traces must already join all pins of the net, since the check for open connections at the
  // end allows none.
  for (const Corners& trace : rework.traces) board.AddTrace(net, trace);
  // An empty net id makes these tracks foreign to the net, so they act as obstacles.
  for (const Corners& trace : rework.foreign_traces) board.AddTrace({}, trace);
  const int vias_before = ViaCount();

  ASSERT_TRUE(Play(rework.command));
  EXPECT_THAT(Traces(net), testing::UnorderedElementsAreArray(rework.expected));
  // A via may move, as in ViaMovesOutToAFirstPointOnATrack, but the number must not grow.
  EXPECT_LE(ViaCount(), vias_before);
  // The board is judged as a whole too, as the expected text alone would not show a track that
  // comes too close to another.
  EXPECT_THAT(JudgeBoard(kernel()).faults, testing::IsEmpty());
  EXPECT_EQ(JudgeBoard(kernel()).open_connections, 0);
}

// The tables run under separate prefixes, which gives names such as
// Smoothing/RouterRework.Gives/MiddleLegSlides.
INSTANTIATE_TEST_SUITE_P(Smoothing, RouterRework, testing::ValuesIn(kSmoothingCases),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Vias, RouterRework, testing::ValuesIn(kViaCases),
                         testing::PrintToStringParamName());

TEST(RouterReworkWithoutSparePoints, NeitherCutsACornerNorExtendsABranch) {
  RouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}, {1000, 400}, {300, 400}});
  journey.board.AddTrace(net, {{{0, 0}}, {{1000, 0}}, {{1000, 400}}});
  journey.board.AddTrace(net, {{{300, 400}, kBottom}, {{300, 0}, kTop, kVia}});
  // This track forces both changes to need a further point. A full cut, from 600,0 to 1000,400,
  // would meet its end at 800,200, and a partial cut puts two points in place of one. It also
  // keeps the branch from rising to the top, which leaves the extension along the bottom to the
  // pin at 0,0.
  journey.board.AddTrace({}, {{{200, 200}}, {{800, 200}}});
  // The three traces have 3 + 2 + 2 = 7 corners, so the number has to change with them.
  journey.LeaveRoomForPoints(7);
  const std::vector<std::string> before = journey.Traces(net);

  ASSERT_TRUE(journey.Play("pick 0 9\npick 0 6"));
  EXPECT_THAT(journey.Traces(net), testing::UnorderedElementsAreArray(before));
}

TEST(RouterReworkOfAllNets, AKeyStopsItAfterTheCurrentNet) {
  RouterJourney journey;
  const NetId first = journey.board.AddNet({{0, 0}, {100, 100}});
  journey.board.AddTrace(first, {{{0, 0}}, {{100, 0}}, {{100, 100}}});
  const NetId second = journey.board.AddNet({{0, 300}, {100, 400}});
  journey.board.AddTrace(second, {{{0, 300}}, {{100, 300}}, {{100, 400}}});
  const std::vector<std::string> before = journey.Traces(second);

  // The key arrives while the first net is in work. That net is still finished, and the second,
  // which has the same shape and would be cut in the same way, keeps its corner.
  ASSERT_TRUE(journey.Play("interrupt Space\npick 0 6"));
  EXPECT_THAT(journey.Traces(first), testing::ElementsAre("pin 0,0 top > pin 100,100"));
  EXPECT_EQ(journey.Traces(second), before);
}

TEST(RouterReworkOfOneNet, LeavesTheOthersAlone) {
  RouterJourney journey;
  const NetId picked = journey.board.AddNet({{0, 0}, {1000, 0}}, kComponentSidePad);
  journey.board.AddTrace(picked, kDip);
  const NetId other = journey.board.AddNet({{0, 300}, {100, 400}});
  journey.board.AddTrace(other, {{{0, 300}}, {{100, 300}}, {{100, 400}}});

  // The order matters: removing the vias leaves plain points at 300,0 and 700,0, as in
  // NeedlessPairGoes, and the second command then takes them out of the straight line.
  ASSERT_TRUE(journey.Play("pick 0 8\nclick 0 0\npick 0 5\nclick 0 0"));
  EXPECT_THAT(journey.Traces(picked), testing::ElementsAre("pin 0,0 top > pin 1000,0"));
  EXPECT_THAT(journey.Traces(other), testing::ElementsAre("pin 0,300 top > 100,300 > pin 100,400"));
  EXPECT_EQ(journey.Status(5), "0");
}

}  // namespace
}  // namespace etchwork::router
