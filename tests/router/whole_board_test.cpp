// Whole boards through all the passes, judged by their geometry.
#include "router/router_journey.h"

namespace etchwork::router {
namespace {

TEST(RouterWholeBoard, TheDefaultStrategyRoutesTheDemoBoard) {
  RouterJourney journey({.board = "DEMO.ALA"});
  ASSERT_TRUE(journey.Play(kDefaultStrategy));

  EXPECT_EQ(journey.Status(11), "100.00 %");
  EXPECT_TRUE(journey.IsSoundAndComplete());
  EXPECT_GE(JudgeBoard(journey.kernel()).least_gap, 12);
}

class RouterCrowdedBoard : public testing::TestWithParam<CrowdedBoard> {};

TEST_P(RouterCrowdedBoard, StaysSoundThroughRoutingRestartAndRework) {
  RouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), GetParam());

  ASSERT_TRUE(journey.Play(kDefaultStrategy));
  ASSERT_TRUE(journey.IsSound());
  const Verdict routed = JudgeBoard(journey.kernel());
  // A crowded board may stay incomplete, but fewer than half of its connections may be open. The
  // division rounds down, so 25 connections would allow 11.
  EXPECT_LT(routed.open_connections, GetParam().connections / 2);
  EXPECT_GE(routed.least_gap, 12);

  // Rework is done on tracks that have been through a quit and a restart, which is why those steps
  // come first. It may close connections but must not open any.
  for (const std::string_view step : {kQuit, kStartAgain, kReduceAll, kSmoothAll}) {
    ASSERT_TRUE(journey.Play(step));
  }
  EXPECT_TRUE(journey.IsSound());
  const Verdict reworked = JudgeBoard(journey.kernel());
  EXPECT_LE(reworked.open_connections, routed.open_connections);
  EXPECT_GE(reworked.least_gap, 12);

  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_GE(JudgeBoard(journey.kernel()).least_gap, 12);
}

std::vector<CrowdedBoard> CrowdedBoards() {
  std::vector<CrowdedBoard> boards;
  for (unsigned seed = 1; seed <= 6; ++seed) boards.push_back({.seed = seed, .mixed = seed > 2});
  return boards;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RouterCrowdedBoard, testing::ValuesIn(CrowdedBoards()));

TEST(RouterWholeBoard, AKeyStopsThePassAndTheNextOneFinishesTheBoard) {
  RouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.connections = 10});

  ASSERT_TRUE(journey.Play("interrupt Space 4\npick 0 15"));
  // Three of the ten connections are in place when the key stops the pass, and the part done must
  // be sound by itself.
  EXPECT_EQ(journey.Unrouted(), 7);
  EXPECT_TRUE(journey.IsSound());

  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSoundAndComplete());
}

TEST(RouterWholeBoard, RoutesAtTheEdgeOfTheCoordinates) {
  RouterJourney journey;
  // The outline is wider than the routing field, so it is not the outline that keeps the net
  // ending at x -16500 open; -16000 can still be reached.
  journey.board.SetOutline(Box{{-20000, -20000}, {20000, 20000}});
  journey.board.AddNet({{15950, 15950}, {15700, 15900}});
  journey.board.AddNet({{-16000, -16000}, {-15800, -16000}});
  journey.board.AddNet({{-15000, 0}, {-16500, 0}});  // A wave from beyond the field has no start.

  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_EQ(journey.Unrouted(), 1);
  EXPECT_TRUE(journey.IsSound());
}

// The judge must be able to find what it is there for.
TEST(RouterWholeBoard, TheJudgeFindsShortsAndOpenConnections) {
  RouterJourney journey;
  // The pads exist on the component side alone, so a track on the bottom joins neither of them and
  // the connection stays open.
  const NetId net = journey.board.AddNet({{0, 0}, {1000, 0}}, kComponentSidePad);
  journey.board.AddTrace(net, {{{0, 0}, kBottom}, {{1000, 0}}});
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 1);

  journey.board.AddTrace({}, {{{500, 13}, kBottom}, {{500, 800}, kTop}, {{510, 900}}});
  EXPECT_THAT(JudgeBoard(journey.kernel()).faults,
              testing::IsSupersetOf({testing::HasSubstr("touches"), testing::HasSubstr("slanted"),
                                     testing::HasSubstr("off the board")}));
}

}  // namespace
}  // namespace etchwork::router
