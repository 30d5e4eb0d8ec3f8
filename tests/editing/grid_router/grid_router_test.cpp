// The grid router on small boards, judged by the exact geometry of the copper that it leaves.
#include <regex>
#include <string>

#include "support/board_judge.h"
#include "support/board_maker.h"
#include "support/journey.h"

namespace etchwork {
namespace {

constexpr std::string_view kRouteAll = "pick 0 16";
constexpr std::string_view kOptimise = "pick 3 6";
constexpr std::string_view kRestart = "pick 4 6\nexpect program LAYOUT\npick 29 11";

class GridRouterJourney : public Journey {
 public:
  explicit GridRouterJourney(SuiteSetup setup = {.program = "NAVISKET"}) : Journey(setup) {
    if (!kernel().GetBoardOutline()) board.SetOutline(Box{{-200, -200}, {1800, 1200}});
  }

  // The counts of the message line.
  int Count(std::string_view name) {
    const std::string line = MessageLine();
    const std::regex pattern(std::string(name) + " (-?[0-9]+)");
    std::smatch match;
    if (!std::regex_search(line, match, pattern)) return -1;
    return std::stoi(match[1]);
  }

  int Total() {
    int total = 0;
    for (const Net& net : kernel().Nets({0, kNetBus})) total += net.node_count;
    return total;
  }

  // Pins of the nets that some trace reaches.
  int PinsReached() {
    int reached = 0;
    for (const Net& net : kernel().Nets({0, kNetBus})) {
      for (const NetNode& node : kernel().NetNodes(net.id)) {
        reached += kernel().FindTraceAt(Anchor::On(node.pin)).has_value();
      }
    }
    return reached;
  }

  // Pins off the grid are joined by slanted tracks, which is no fault here.
  testing::AssertionResult IsSound(bool allow_slants = false) {
    Verdict verdict = JudgeBoard(kernel());
    if (allow_slants) {
      std::erase_if(verdict.faults,
                    [](const std::string& fault) { return fault.ends_with("is slanted"); });
    }
    if (!verdict.faults.empty()) {
      return testing::AssertionFailure() << testing::PrintToString(verdict.faults);
    }
    if ((verdict.open_connections == 0) != (Count("FAILED") == 0)) {
      return testing::AssertionFailure()
             << verdict.open_connections << " open, but " << MessageLine();
    }
    if (Count("ROUTED") != PinsReached()) {
      return testing::AssertionFailure() << PinsReached() << " pins reached, but " << MessageLine();
    }
    return testing::AssertionSuccess();
  }

  BoardMaker board{kernel()};
};

// Two rows of pins, 100 mils apart and 300 mils between the rows.
std::vector<PinId> AddDip(BoardMaker& board, Point corner, int pins_a_row) {
  std::vector<PinId> pins;
  for (int k = 0; k < pins_a_row; ++k) pins.push_back(board.AddPin(corner + Point{100 * k, 0}));
  for (int k = 0; k < pins_a_row; ++k) {
    pins.push_back(board.AddPin(corner + Point{100 * (pins_a_row - 1 - k), 300}));
  }
  return pins;
}

void MakeDipBoard(GridRouterJourney& journey) {
  BoardMaker& board = journey.board;
  const auto u1 = AddDip(board, {0, 0}, 4);
  const auto u2 = AddDip(board, {700, 0}, 4);
  const auto u3 = AddDip(board, {0, 700}, 4);
  const auto u4 = AddDip(board, {700, 700}, 4);
  const NetId supply = board.AddNetOf({u1[7], u2[7], u3[7], u4[7]});
  journey.kernel().SetNetFlags(supply, SetBits(kNetSupply));
  board.AddNetOf({u1[3], u2[0]});         // Along a row.
  board.AddNetOf({u1[4], u3[3]});         // Along a column.
  board.AddNetOf({u1[1], u4[5], u3[6]});  // Neither.
  board.AddNetOf({u2[2], u4[1]});
  board.AddNetOf({u3[0], u4[3], u2[5]});
}

TEST(GridRouterTest, RoutesAllNetsOfADipBoardSoundlyAndCompletely) {
  GridRouterJourney journey;
  MakeDipBoard(journey);
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
  EXPECT_EQ(journey.Count("FAILED"), 0);
  EXPECT_EQ(journey.Count("ROUTED"), journey.Total());

  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
}

TEST(GridRouterTest, AWalledInPinStaysFailedAlsoAfterARestart) {
  GridRouterJourney journey;
  const PinId walled = journey.board.AddPin({500, 500});
  journey.board.AddNetOf({walled, journey.board.AddPin({1200, 500})});
  journey.board.AddNet({{100, 100}, {100, 900}});
  for (int dx = -50; dx <= 50; dx += 50) {
    for (int dy = -50; dy <= 50; dy += 50) {
      if (dx != 0 || dy != 0) journey.board.AddPin({500 + dx, 500 + dy});
    }
  }
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(journey.Count("FAILED"), 2);
  EXPECT_EQ(journey.Count("ROUTED"), 2);

  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_EQ(journey.Count("FAILED"), 2);
  EXPECT_EQ(journey.Count("TOTAL"), 4);
}

TEST(GridRouterTest, OptimisationMovesALoneTraceToOneLayerAndDeletesItsVia) {
  GridRouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}, {500, 400}});
  journey.board.AddTrace(
      net, {{{0, 0}, Layer::kComponent}, {{500, 0}, Layer::kSolder, true}, {{500, 400}}});
  ASSERT_TRUE(journey.Play(kOptimise));
  EXPECT_THAT(journey.MessageLine(), testing::HasSubstr("COMPLETED  Deleted VIAS -  1"));
  EXPECT_EQ(journey.kernel().CountVias(), 0);
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);

  // A via that a crossing needs stays: each of its legs is crossed on the other layer.
  const NetId crossing = journey.board.AddNet({{1000, 0}, {1500, 400}});
  journey.board.AddTrace(
      crossing, {{{1000, 0}, Layer::kComponent}, {{1500, 0}, Layer::kSolder, true}, {{1500, 400}}});
  const NetId across = journey.board.AddNet({{1300, 200}, {1700, 200}});
  journey.board.AddTrace(across, {{{1300, 200}, Layer::kComponent}, {{1700, 200}}});
  const NetId down = journey.board.AddNet({{1200, -150}, {1200, 150}});
  journey.board.AddTrace(down, {{{1200, -150}, Layer::kSolder}, {{1200, 150}}});
  ASSERT_TRUE(journey.Play(kOptimise));
  EXPECT_EQ(journey.kernel().CountVias(), 1);
  EXPECT_TRUE(JudgeBoard(journey.kernel()).faults.empty());
}

TEST(GridRouterTest, ATraceToASurfacePadKeepsItsLayersAndVia) {
  GridRouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}}, kComponentSidePad);
  journey.kernel().AddNetNode(net, journey.board.AddPin({500, 400}), 0);
  journey.board.AddTrace(
      net, {{{0, 0}, Layer::kComponent}, {{500, 0}, Layer::kSolder, true}, {{500, 400}}});
  ASSERT_TRUE(journey.Play(kOptimise));
  EXPECT_EQ(journey.kernel().CountVias(), 1);
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
}

TEST(GridRouterTest, BreakingARunLeavesASoundBoard) {
  GridRouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.seed = 3, .connections = 40});
  ASSERT_TRUE(journey.Play("interrupt F10 2000\npick 0 16"));
  EXPECT_THAT(journey.MessageLine(), testing::HasSubstr("FAILED"));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_GT(journey.Count("FAILED"), 0);
}

TEST(GridRouterTest, RoutesTheDemoBoardSoundlyBeforeAndAfterOptimisation) {
  GridRouterJourney journey({.board = "DEMO.ALA", .program = "NAVISKET"});
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound(true));
  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound(true));
}

class GridRouterCrowdedBoard : public testing::TestWithParam<unsigned> {};

TEST_P(GridRouterCrowdedBoard, StaysSoundThroughRoutingAndOptimisation) {
  GridRouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.seed = GetParam(), .connections = 40});
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  const int open = JudgeBoard(journey.kernel()).open_connections;

  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, open);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GridRouterCrowdedBoard, testing::Values(1U, 2U, 4U));

}  // namespace
}  // namespace etchwork
