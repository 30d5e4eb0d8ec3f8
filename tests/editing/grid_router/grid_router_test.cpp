// The grid router on small boards, judged by the exact geometry of the copper that it leaves.
#include <regex>
#include <set>
#include <string>

#include "support/board_judge.h"
#include "support/board_maker.h"
#include "support/journey.h"

namespace etchwork {
namespace {

constexpr std::string_view kRouteAll = "pick 0 16";
constexpr std::string_view kOptimise = "pick 3 6";
// The script leaves for LAYOUT and picks its way back, so what the tests read afterwards must come
// from the stored board. The expect between the picks makes sure that the second pick lands in
// LAYOUT.
constexpr std::string_view kRestart = "pick 4 6\nexpect program LAYOUT\npick 29 11";
constexpr double kDefaultClearance = 8;  // Mils, as the clearance check has it at first.

class GridRouterJourney : public Journey {
 public:
  // The default argument is replaced as a whole: a caller that names a board must name the program
  // too. The outline is added only where the board has none, because without one the router shows
  // nothing but "BOARD UNDF.".
  explicit GridRouterJourney(SuiteSetup setup = {.program = "NAVISKET"}) : Journey(setup) {
    if (!kernel().GetBoardOutline()) board.SetOutline(Box{{-200, -200}, {1800, 1200}});
  }

  // The counts of the message line.
  int Count(std::string_view name) {
    // The first place where the name is followed by one space and a number counts: "ROUTED 2"
    // gives 2. A name that is not on the line gives -1, which IsSound() cannot mistake for zero
    // failures. The name goes into the pattern unescaped, so pass plain words.
    const std::string line = MessageLine();
    const std::regex pattern(std::string(name) + " (-?[0-9]+)");
    std::smatch match;
    if (!std::regex_search(line, match, pattern)) return -1;
    return std::stoi(match[1]);
  }

  int Total() {
    // Nets with the bus flag are left out here as in PinsReached(), so that the two sums can be
    // compared.
    int total = 0;
    for (const Net& net : kernel().Nets({0, kNetBus})) total += net.node_count;
    return total;
  }

  // Pins of the nets that a trace meets on a layer where their pads have copper.
  int PinsReached() {
    // A set, since several traces may end at the same pin, which still counts once.
    std::set<PinId> joined;
    for (const Trace& trace : kernel().Traces()) {
      // A stored point carries the layer of the segment that leaves it, so the layer of the
      // arriving segment has to be remembered. It is empty at the first point, where nothing
      // arrives.
      std::optional<Layer> before;  // Of the segment that ends at the point.
      for (const StoredPoint& point : kernel().StoredPoints(trace.id)) {
        if (point.anchor.IsPin()) {
          const auto pad = kernel().GetComponentPin(point.anchor.Pin());
          const auto has_copper = [&](std::optional<Layer> layer) {
            // A drilled pad can be met on any layer, a surface pad only where it has a size. A
            // solder track that ends at a pad with component copper alone therefore does not reach
            // it. A missing pad is never reached.
            return layer && pad && (pad->sizes.hole > 0 || pad->sizes.On(*layer) > 0);
          };
          // Indices count from 1, so the last point has the index point_count. No segment leaves
          // it, and its layer must not count.
          const bool last = point.index == trace.point_count;
          if (has_copper(before) || (!last && has_copper(point.layer))) {
            joined.insert(point.anchor.Pin());
          }
        }
        // Updated at bends and vias too; otherwise a pin after a layer change would be judged by
        // an old layer.
        before = point.layer;
      }
    }
    int reached = 0;
    // Asking the nets for their nodes, rather than taking the size of the set, leaves out pins
    // that a trace meets but that belong to no net.
    for (const Net& net : kernel().Nets({0, kNetBus})) {
      for (const NetNode& node : kernel().NetNodes(net.id)) reached += joined.contains(node.pin);
    }
    return reached;
  }

  // Points where a trace goes on on another layer, but that are neither vias nor pins.
  int LayerChangesInTheOpen() {
    int changes = 0;
    for (const Trace& trace : kernel().Traces()) {
      std::optional<Layer> before;
      for (const auto& [from, to] : kernel().TraceSegments(trace.id)) {
        // The kind is that of the point where the new segment starts. At the first segment there
        // is no earlier layer, so the start of a trace never counts as a change.
        if (before && *before != from.layer && from.kind == PointKind::kBend) ++changes;
        before = from.layer;
      }
    }
    return changes;
  }

  // No fault, no gap below the check's default clearance, and counts that tell the truth.
  testing::AssertionResult IsSound() {
    // Geometry is judged before the counts, so a short circuit is reported as such and not as a
    // wrong number. The counts come from the current message line: call this while that line still
    // shows ROUTED and FAILED.
    const Verdict verdict = JudgeBoard(kernel());
    if (!verdict.faults.empty()) {
      return testing::AssertionFailure() << testing::PrintToString(verdict.faults);
    }
    if (verdict.least_gap < kDefaultClearance) {
      return testing::AssertionFailure() << "a gap of " << verdict.least_gap << " mils";
    }
    // Only zero is compared with zero, because the numbers measure different things: one open
    // connection in a net of two pins shows as FAILED 2. A board with open connections is still
    // sound if the message admits them.
    if ((verdict.open_connections == 0) != (Count("FAILED") == 0)) {
      return testing::AssertionFailure()
             << verdict.open_connections << " open, but " << MessageLine();
    }
    if (Count("ROUTED") != PinsReached()) {
      return testing::AssertionFailure() << PinsReached() << " pins reached, but " << MessageLine();
    }
    return testing::AssertionSuccess();
  }

  // Built after the Journey base, whose kernel it works on, and before the constructor body, which
  // already uses it.
  BoardMaker board{kernel()};
};

// Two rows of pins, 100 mils apart and 300 mils between the rows.
std::vector<PinId> AddDip(BoardMaker& board, Point corner, int pins_a_row) {
  // The second row runs backwards, so the indices go round the part. With four pins a row, 0 is at
  // the corner, 3 at (300, 0), 4 at (300, 300) and 7 at (0, 300), straight above 0.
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
  // The supply net takes part in the ordinary run: the DIP test expects no failed pin after a
  // single route pick. Together the six nets have 4 + 2 + 2 + 3 + 2 + 3 = 16 pins, which is what
  // Total() returns.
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
  // IsSound() also accepts a board with failures that the message admits, so completeness is asked
  // for separately.
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
  EXPECT_EQ(journey.Count("FAILED"), 0);
  EXPECT_EQ(journey.Count("ROUTED"), journey.Total());
  EXPECT_EQ(journey.LayerChangesInTheOpen(), 0);

  ASSERT_TRUE(journey.Play(kOptimise));
  // The message after an optimisation tells of deleted vias. The restart brings back the ROUTED
  // and FAILED counts that IsSound() reads.
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
}

TEST(GridRouterTest, AWalledInPinStaysFailedAlsoAfterARestart) {
  GridRouterJourney journey;
  const PinId walled = journey.board.AddPin({500, 500});
  journey.board.AddNetOf({walled, journey.board.AddPin({1200, 500})});
  journey.board.AddNet({{100, 100}, {100, 900}});
  // Eight pins, 50 mils apart, close the ring around (500, 500); the centre is skipped because the
  // walled-in pin is already there.
  for (int dx = -50; dx <= 50; dx += 50) {
    for (int dy = -50; dy <= 50; dy += 50) {
      if (dx != 0 || dy != 0) journey.board.AddPin({500 + dx, 500 + dy});
    }
  }
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  // Both pins of the walled net count as failed, though just one of them is walled in. The second
  // net, well away from the ring, supplies the two routed pins.
  EXPECT_EQ(journey.Count("FAILED"), 2);
  EXPECT_EQ(journey.Count("ROUTED"), 2);

  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_EQ(journey.Count("FAILED"), 2);
  // The ring pins belong to no net and do not enter the total: two nets of two pins make 4.
  EXPECT_EQ(journey.Count("TOTAL"), 4);
}

// The last pin joins the first; the walled-in one in the middle, nearer to it, stays the failed
// one.
TEST(GridRouterTest, APathThatEndsElsewhereLeavesTheOpenPinFailed) {
  GridRouterJourney journey;
  const PinId walled = journey.board.AddPin({600, 0});
  const NetId net = journey.board.AddNetOf(
      {journey.board.AddPin({0, 0}), walled, journey.board.AddPin({600, 400})});
  for (int dx = -50; dx <= 50; dx += 50) {
    for (int dy = -50; dy <= 50; dy += 50) {
      if (dx != 0 || dy != 0) journey.board.AddPin({600 + dx, dy});
    }
  }
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  // The net has three pins: the outer two are joined, and the mark must stay on the walled-in one,
  // not on the pin where the search began or ended.
  EXPECT_EQ(journey.Count("ROUTED"), 2);
  const auto failed = journey.kernel().FindMarkedNode(net, {kNodeFailed, kNodeFailed});
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->pin, walled);
  // Searching on from the next index shows that no second node of the net is marked.
  EXPECT_FALSE(journey.kernel().FindMarkedNode(net, {kNodeFailed, kNodeFailed}, failed->index + 1));
}

TEST(GridRouterTest, OptimisationMovesALoneTraceToOneLayerAndDeletesItsVia) {
  GridRouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}, {500, 400}});
  // Each point gives the layer of the segment that starts there, the last one needs none, and true
  // puts a via at the point. This trace runs on the component layer to (500, 0) and on the solder
  // layer from there.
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
  // This solder track crosses the first leg at (1200, 0), and the component track above crosses
  // the second leg at (1500, 200). Moving either leg to the other layer would short two nets.
  journey.board.AddTrace(down, {{{1200, -150}, Layer::kSolder}, {{1200, 150}}});
  ASSERT_TRUE(journey.Play(kOptimise));
  EXPECT_EQ(journey.kernel().CountVias(), 1);
  EXPECT_TRUE(JudgeBoard(journey.kernel()).faults.empty());
}

// A track slanted from a pin 25 mils off the grid passes 16 mils beside a via in its cell; the via
// is all that joins the other trace to it.
TEST(GridRouterTest, OptimisationKeepsAViaBesideASlantedTrack) {
  GridRouterJourney journey;
  const NetId net = journey.board.AddNet({{0, -25}, {400, 0}, {150, -300}});
  // The track rises 25 mils over 400, so at x = 150 it lies at y = -25 + 25 * 150 / 400 = -15.6,
  // while the via sits at y = 0. No stored point of this track is at the via, so the joint shows
  // only in the copper.
  journey.board.AddTrace(net, {{{0, -25}, Layer::kComponent}, {{400, 0}}});
  journey.board.AddTrace(net,
                         {{{150, -300}, Layer::kComponent}, {{150, 0}, Layer::kComponent, true}});
  // The net must be whole before the optimisation, or the same check afterwards would prove
  // nothing.
  ASSERT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
  ASSERT_TRUE(journey.Play(kOptimise));
  EXPECT_EQ(journey.kernel().CountVias(), 1);
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
}

TEST(GridRouterTest, ATraceToASurfacePadKeepsItsLayersAndVia) {
  GridRouterJourney journey;
  const NetId net = journey.board.AddNet({{0, 0}}, kComponentSidePad);
  // Added apart from the first pin so that it gets the default pad; only the pin at (0, 0) is a
  // surface pad.
  journey.kernel().AddNetNode(net, journey.board.AddPin({500, 400}), 0);
  // The same path as that of the lone trace whose via is deleted. Here the first leg cannot move
  // to the solder layer, where the pad at its start has no copper.
  journey.board.AddTrace(
      net, {{{0, 0}, Layer::kComponent}, {{500, 0}, Layer::kSolder, true}, {{500, 400}}});
  ASSERT_TRUE(journey.Play(kOptimise));
  EXPECT_EQ(journey.kernel().CountVias(), 1);
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
}

TEST(GridRouterTest, BreakingARunLeavesASoundBoard) {
  GridRouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.seed = 3, .connections = 40});
  // The interrupt has to be set up before the pick that starts the run. Pins that the broken run
  // has not reached must be counted as failed, or IsSound() objects.
  ASSERT_TRUE(journey.Play("interrupt F10 2000\npick 0 16"));
  EXPECT_THAT(journey.MessageLine(), testing::HasSubstr("BREAK : ROUTED"));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_GT(journey.Count("FAILED"), 0);
}

TEST(GridRouterTest, RoutesTheDemoBoardSoundlyBeforeAndAfterOptimisation) {
  GridRouterJourney journey({.board = "DEMO.ALA", .program = "NAVISKET"});
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
}

TEST(GridRouterTest, ANetOfPickedPinsIsRoutedAlone) {
  GridRouterJourney journey;
  const PinId first = journey.board.AddPin({0, 0});
  const PinId second = journey.board.AddPin({600, 300});
  const PinId third = journey.board.AddPin({1200, 0});
  const PinId left = journey.board.AddPin({0, 800});
  const PinId right = journey.board.AddPin({600, 800});
  journey.board.AddNetOf({left, right});
  // The second pin is clicked twice, yet the net must end up with two nodes. After the cancel
  // nothing is left of the selection, so the next F9 finds an empty net.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 13
    click 900 900
    expect "PIN NOT FOUND"
    click 0 0
    click 600 300
    click 600 300
    expect "SELECTED X2, 1"
    key F9
    expect "COMPLETED : ROUTED 2"
    key F10
    expect "CANCELED"
    key F9
    expect "NET EMPTY"
    key F8
  )"));
  // Only faults are asked for, because the net of the two upper pins has not been routed and is
  // still open.
  EXPECT_TRUE(JudgeBoard(journey.kernel()).faults.empty());
  const auto net = journey.kernel().FindPadNet(first);
  ASSERT_TRUE(net);
  EXPECT_EQ(journey.kernel().FindPadNet(second)->net, net->net);
  EXPECT_EQ(journey.kernel().GetNet(net->net)->node_count, 2);

  // A pin of another net joins the two nets, once the user agrees.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 13
    click 1200 0
    click 600 800
    expect "Merge net"
    click 600 800
    key F9
    key F8
  )"));
  EXPECT_TRUE(journey.IsSound());
  const auto joined = journey.kernel().FindPadNet(third);
  ASSERT_TRUE(joined);
  // The left pin was never clicked. Finding it in the net of the third pin shows that the other
  // net came over whole, which gives three nodes.
  EXPECT_EQ(journey.kernel().FindPadNet(left)->net, joined->net);
  EXPECT_EQ(journey.kernel().GetNet(joined->net)->node_count, 3);
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
}

TEST(GridRouterTest, LayerPairsGoFromTheOutsideInAndAModeWithoutLayersEndsAtOnce) {
  GridRouterJourney journey;
  journey.board.AddNet({{0, 0}, {500, 0}});
  // Signal layers 2, 7 and 13; no supply layers, which ends that pass at once.
  ASSERT_TRUE(journey.Play(R"(
    pick 1 14
    pick 101 10
    pick 1 9
    pick 102 4
    pick 102 15
    pick 0 16
  )"));
  // The pass without layers has to end by itself, and it must not undo or miscount what the signal
  // layers have joined.
  EXPECT_EQ(journey.Count("FAILED"), 0);
  EXPECT_TRUE(journey.IsSound());
}

TEST(GridRouterTest, SupplyNetsWaitForTheSupplyPass) {
  GridRouterJourney journey;
  const NetId supply = journey.board.AddNet({{0, 0}, {600, 300}});
  journey.kernel().SetNetFlags(supply, SetBits(kNetSupply));
  const NetId signal = journey.board.AddNet({{0, 600}, {600, 900}});
  ASSERT_TRUE(journey.Play("pick 1 10\npick 13 10\npick 0 16"));
  // Equal begin and end mean that the net has no trace. The signal net is checked as well, since a
  // run that did nothing would also leave the supply net bare.
  EXPECT_TRUE(journey.kernel().NetTraces(supply).begin() ==
              journey.kernel().NetTraces(supply).end());
  EXPECT_FALSE(journey.kernel().NetTraces(signal).begin() ==
               journey.kernel().NetTraces(signal).end());

  // Played on the same board, so the signal traces of the first run stay and this run has the
  // supply net to add.
  ASSERT_TRUE(journey.Play("pick 1 10\npick 13 11\npick 1 15\npick 12 10\npick 0 16"));
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, 0);
  const auto supply_trace = *journey.kernel().NetTraces(supply).begin();
  // Point 1 is the first of the trace and carries the width of its first segment. The expected
  // width is read from the parameters, so the test does not depend on their default.
  EXPECT_EQ(journey.kernel().GetTracePoint(supply_trace.id, 1)->width,
            journey.kernel().GetParameterWord(ParamTraceWidths(4)));
  EXPECT_TRUE(journey.IsSound());
}

TEST(GridRouterTest, TheRouteWindowConfinesTheRouting) {
  GridRouterJourney journey;
  journey.board.AddNet({{0, 0}, {500, 0}});
  journey.board.AddNet({{1000, 800}, {1500, 800}});
  ASSERT_TRUE(journey.Play("pick 1 18\nkey F10"));
  EXPECT_THAT(journey.MessageLine(), testing::HasSubstr("CANCELED"));
  // The definition cancelled before must have left no window, which is why switching the window on
  // is refused until the two corners are clicked.
  ASSERT_TRUE(journey.Play(R"(
    pick 1 17
    pick 15 11
    expect "DEFINE WINDOW !!"
    pick 1 18
    expect "DEFINE LEFT CORNER OF THE WINDOW"
    click -100 -100
    click 700 300
    expect "WINDOW ON"
    pick 0 16
  )"));
  // The window spans (-100, -100) to (700, 300). The first net lies inside and the second, at y =
  // 800, outside; its two pins count as failed and are not passed over in silence.
  EXPECT_EQ(journey.Count("ROUTED"), 2);
  EXPECT_EQ(journey.Count("FAILED"), 2);
  // The window is kept on the board as an element of this symbol: its lower left corner, and its
  // size, here 700 + 100 by 300 + 100.
  auto window = journey.kernel().NextSymbolElement(SymbolId(-10012), 0);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->at, (Point{-100, -100}));
  EXPECT_EQ(window->extent, (Point{800, 400}));
  EXPECT_TRUE(journey.IsSound());

  // Moving keeps the size, with the upper right corner at the cursor.
  ASSERT_TRUE(journey.Play("pick 1 18\nkey F6\nmove 900 500\nkey F9"));
  window = journey.kernel().NextSymbolElement(SymbolId(-10012), 0);
  ASSERT_TRUE(window);
  // With the upper right corner at (900, 500) and a size of 800 by 400, the lower left one comes
  // to (100, 100).
  EXPECT_EQ(window->at, (Point{100, 100}));
  EXPECT_EQ(window->extent, (Point{800, 400}));
}

// The grid has no room for the pad of a pin 20 mils off it; a trace in the next row would touch.
TEST(GridRouterTest, KeepsTracesOffThePadsOfPinsBesideTheGrid) {
  GridRouterJourney journey;
  // The straight way along y = 50 passes 30 mils from the centre of the pin at (500, 20), so this
  // net has to go round it.
  journey.board.AddNet({{0, 50}, {1000, 50}});
  journey.board.AddNet({{500, 20}, {500, -150}});
  ASSERT_TRUE(journey.Play(kRouteAll));

  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(journey.Count("FAILED"), 0);
}

// Small boards on which the grid router once laid copper too near another net, or counted a pin
// as routed that no track had joined.
struct SmallBoard {
  std::string_view name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*build)(BoardMaker& board);
  std::string_view setup;  // Picks before the route.
  // The FAILED count expected after the run, in pins; zero unless the board makes a net unroutable
  // on purpose.
  int failed = 0;
};

constexpr PadSizes kLargePad{.component_layer = 118, .solder_layer = 118, .hole = 40};
constexpr std::string_view kSolderLayerOnly = "pick 1 14\npick 101 15\npick 1 4\npick 103 15";

const SmallBoard kSmallBoards[] = {
    {"a large pad beside the grid line between two pins",
     [](BoardMaker& board) {
       board.AddNet({{0, 0}, {1000, 0}});
       // The pad reaches 59 mils from its centre, down to y = 50 - 59 = -9. It covers the line y =
       // 0 of the first net although its own centre is one grid step away.
       board.AddNetOf({board.AddPin({500, 50}, kLargePad), board.AddPin({500, 600})});
     }},
    {"pins off the grid beside a track of another net",
     [](BoardMaker& board) {
       // The pins are up to 25 mils from the nearest grid lines, so the last bit of track to each
       // of them leaves the grid, and that is where it can come near the other net.
       board.AddNet({{0, 20}, {600, -15}});
       board.AddNet({{-25, -120}, {625, -100}});
     }},
    {"a one-sided pad under a track of the other layer",
     [](BoardMaker& board) {
       // A wall of pins that leaves one way through, under the pad.
       for (int y = -150; y <= 1150; y += 50) {
         // The wall ends 50 mils inside the outline at y = -200 and y = 1200, which leaves no way
         // round it. The one gap is at (500, 0).
         if (y != 0) board.AddPin({500, y});
       }
       board.AddNet({{0, 0}, {1000, 0}});
       // With tracks on the solder layer alone, this pad cannot be joined, though the other net
       // passes under it. Both pins of the net fail, hence the 2.
       board.AddNetOf({board.AddPin({500, 0}, kComponentSidePad), board.AddPin({800, 300})});
     },
     kSolderLayerOnly, 2},
    {"via sites diagonal to pins at both corners",
     [](BoardMaker& board) {
       // A path with one corner turns at (500, 0) or (0, 500). Two of the pins below stand
       // diagonally beside each corner, 50 mils off in x and in y, about 71 mils away.
       board.AddNet({{0, 0}, {500, 500}});
       board.AddPin({550, 50});
       board.AddPin({50, 550});
       board.AddPin({-50, 550});
       board.AddPin({550, -50});
     }},
    {"a copper text on the grid line between two pins",
     [](BoardMaker& board) {
       board.AddNet({{0, 0}, {1000, 0}});
       // The text is on both layers, so that changing the layer does not get a track past it.
       for (const Layer layer : {Layer::kComponent, Layer::kSolder}) {
         board.kernel().CreateText({400, -20}, "COPPER", {.layer = layer});
       }
     }},
    {"a conductor of a component that belongs to no pad",
     [](BoardMaker& board) {
       board.AddNet({{0, 0}, {1000, 0}});
       Kernel& kernel = board.kernel();
       const SymbolId symbol = *kernel.CreateSymbol("BAR");
       for (const Layer layer : {Layer::kComponent, Layer::kSolder}) {
         // The bar has copper but no pins, so a router that looked at pads alone would run through
         // it. Placed at (500, 15) and 20 mils wide, it covers y = 5 to 25 for x = 400 to 600,
         // beside the straight path at y = 0.
         kernel.AddSymbolElement(symbol, SymbolElement::MakeLine({-100, 0}, {100, 0}, layer, 20));
       }
       const ComponentId bar = *kernel.CreateComponent("BAR1");
       kernel.SetComponentSymbol(bar, symbol);
       kernel.SetComponentOrientation(bar, {});
       kernel.MoveComponent(bar, {500, 15});
     }},
};

// GoogleTest finds this by the namespace of the argument, so it must stay in the namespace of
// SmallBoard. Without it a failing case would be shown as raw bytes.
void PrintTo(const SmallBoard& board, std::ostream* out) { *out << board.name; }

class GridRouterSmallBoard : public testing::TestWithParam<SmallBoard> {};

TEST_P(GridRouterSmallBoard, KeepsClearOfOtherNetsAndCountsOnlyJoinedPins) {
  GridRouterJourney journey;
  GetParam().build(journey.board);
  // The setup has to come before the route pick. Where it is empty, the script merely starts with
  // a blank line.
  ASSERT_TRUE(journey.Play(std::string(GetParam().setup) + "\n" + std::string(kRouteAll)));
  EXPECT_TRUE(journey.IsSound()) << GetParam().name;
  EXPECT_EQ(journey.Count("FAILED"), GetParam().failed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Causes, GridRouterSmallBoard, testing::ValuesIn(kSmallBoards));

// A pin of a second fixed net is refused, and the message says whose it is.
TEST(GridRouterTest, ANewNetRefusesAPinOfASecondFixedNet) {
  GridRouterJourney journey;
  for (const NetId net :
       {journey.board.AddNet({{0, 0}, {600, 0}}), journey.board.AddNet({{0, 400}, {600, 400}})}) {
    // The supply flag is what makes the nets fixed here; two nets without it can be merged, as the
    // test with picked pins shows.
    journey.kernel().SetNetFlags(net, SetBits(kNetSupply));
  }
  ASSERT_TRUE(journey.Play(R"(
    pick 0 13
    click 0 0
    click 0 0
    click 0 400
    expect "Already in net N2"
  )"));
  // The refusal must name the net of the clicked pin, the second one made, and not the net already
  // taken up by the clicks on (0, 0).
  EXPECT_EQ(journey.MessageLine(), "Already in net N2");
}

TEST(GridRouterTest, WithoutAnOutlineItGoesBackToTheBoardEditor) {
  // A plain Journey, because GridRouterJourney would give the board an outline.
  Journey journey({.program = "NAVISKET"});
  ASSERT_TRUE(journey.Play("expect \"BOARD UNDF.\"\nkey Enter\nexpect program LAYOUT"));
}

class GridRouterCrowdedBoard : public testing::TestWithParam<unsigned> {};

TEST_P(GridRouterCrowdedBoard, StaysSoundThroughRoutingAndOptimisation) {
  GridRouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.seed = GetParam(), .connections = 40});
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  // A crowded board may keep open connections, so the number after routing is the measure, not
  // zero: optimisation must neither lose a connection nor change the count.
  const int open = JudgeBoard(journey.kernel()).open_connections;

  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
  EXPECT_EQ(JudgeBoard(journey.kernel()).open_connections, open);
  EXPECT_EQ(journey.LayerChangesInTheOpen(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GridRouterCrowdedBoard, testing::Values(1U, 2U, 4U));

// Large pads, pads on one side, pads off the grid and mirrored components.
class GridRouterMixedBoard : public testing::TestWithParam<unsigned> {};

TEST_P(GridRouterMixedBoard, StaysSoundAndCountsHonestly) {
  GridRouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.seed = GetParam(), .connections = 40, .mixed = true});
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GridRouterMixedBoard, testing::Values(1U, 2U, 3U));

// Widths and via sizes that the user may set, beyond what one cell between tracks keeps apart.
struct CopperSizes {
  int track = 0;  // All three modes route with it.
  int via = 0;
};

void PrintTo(const CopperSizes& sizes, std::ostream* out) {
  *out << sizes.track << "-mil tracks, " << sizes.via << "-mil vias";
}

class GridRouterWideCopper : public testing::TestWithParam<CopperSizes> {};

TEST_P(GridRouterWideCopper, KeepsTracksAndViasOfTheRunApart) {
  GridRouterJourney journey;
  MakeCrowdedBoard(journey.kernel(), {.seed = 2, .size = {2000, 1600}, .connections = 40});
  // Widths and via sizes must be set before the run, which lays its copper with them.
  for (const int item : {2, 4}) {
    journey.kernel().SetParameterWord(ParamTraceWidths(item), GetParam().track);
  }
  journey.kernel().SetViaDefaults(
      {.component_layer = GetParam().via, .solder_layer = GetParam().via, .hole = 28});
  ASSERT_TRUE(journey.Play(kRouteAll));
  EXPECT_TRUE(journey.IsSound());
  ASSERT_TRUE(journey.Play(kOptimise));
  ASSERT_TRUE(journey.Play(kRestart));
  EXPECT_TRUE(journey.IsSound());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridRouterWideCopper,
                         testing::Values(CopperSizes{30, 60}, CopperSizes{45, 60},
                                         CopperSizes{60, 60}, CopperSizes{13, 90},
                                         CopperSizes{100, 120}));

}  // namespace
}  // namespace etchwork
