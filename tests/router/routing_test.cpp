// Single connections: where they run, and what they must keep clear of.
#include "kernel/plane.h"
#include "router/router_journey.h"

namespace etchwork::router {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The fixture is a journey itself, so a test calls Play, Traces and board directly and starts with
// a fresh kernel.
class RouterRouting : public testing::Test, public RouterJourney {};

TEST_F(RouterRouting, RoutesOnlyChosenNetsOnTheLayerOfTheirDirection) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}});
  // An unchosen net is skipped by the pass over all nets, and a click on its pin is answered with
  // a tone instead of a trace.
  kernel().SetNetFlags(net, ClearBits(kNetChosen));

  ASSERT_TRUE(Play("pick 0 15\npick 0 14\nclick 0 0"));
  EXPECT_THAT(Traces(net), IsEmpty());
  EXPECT_EQ(tones().back(), (Sound{1000, 5}));

  ASSERT_TRUE(Play("pick 1 8\nfield \"Enable all\"\nfield \"Return\"\npick 1 1\npick 0 15"));
  EXPECT_THAT(Traces(net), ElementsAre("pin 1000,0 top > pin 0,0"));
  EXPECT_EQ(Status(11), "100.00 %");
  EXPECT_TRUE(kernel().GetNetNode(net, 1)->marks & kNodeConnected);

  // With the direction turned to VERTICAL the same horizontal connection moves to the bottom
  // layer, and its trace now has a width of 12.
  ASSERT_TRUE(Play("pick 1 11\nexpect \" VERTICAL\"\npick 3 13\npick 1 1\npick 0 12"));
  EXPECT_THAT(Traces(net), ElementsAre("pin 1000,0 bottom > pin 0,0"));
  EXPECT_EQ(kernel().GetTracePoint(TraceId(1), 1)->width, 12);

  // The click is 5 mils off the pin in x and y and still finds the net.
  ASSERT_TRUE(Play("pick 0 17\nclick 1005 5"));
  EXPECT_THAT(Traces(net), IsEmpty());
  EXPECT_EQ(Unrouted(), 1);

  ASSERT_TRUE(Play("pick 0 14\nclick 0 0\npick 1 11\npick 1 1\npick 0 11\nclick 0 0"));
  EXPECT_THAT(Traces(net), ElementsAre("pin 1000,0 top > pin 0,0"));
}

TEST_F(RouterRouting, CrossesByViasAndCountsAWalledInPinAsUnrouted) {
  // The outline ends at x 650, so the pin at 1000,200 of the third net cannot be reached. That
  // leaves one connection of three open, which is the 33.33 below.
  board.SetOutline(Box{{-50, -350}, {650, 350}});
  board.AddNet({{0, 0}, {600, 0}}, kComponentSidePad);
  const NetId crossing = board.AddNet({{300, -300}, {300, 300}}, kComponentSidePad);
  board.AddNet({{100, 200}, {1000, 200}});

  ASSERT_TRUE(Play(kRouteAll));
  // The crossing net has pads on the top side only, so it must go down and come up again to pass
  // the first net: two vias, which disappear with its trace.
  EXPECT_THAT(Traces(crossing), ElementsAre(HasSubstr(" bottom > via")));
  EXPECT_EQ(Status(5), "2");
  EXPECT_EQ(Status(3), "33.33");
  EXPECT_EQ(Unrouted(), 1);
  EXPECT_TRUE(IsSound());

  ASSERT_TRUE(Play("pick 0 17\nclick 300 300"));
  EXPECT_EQ(ViaCount(), 0);
}

TEST_F(RouterRouting, ThePreRoutersLayStraightTracksAndDoglegs) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}, {1000, 500}, {1000, -600}});
  // The foreign pin stands in the middle of the straight run from 0,0 to 1000,0, so the track
  // there must step aside.
  board.AddPin({500, 0});
  // The end of this bottom track lies on the vertical run between 1000,-600 and 1000,0.
  board.AddTrace({}, {{{900, -300}, kBottom}, {{1000, -300}}});

  ASSERT_TRUE(Play(kPreRouteFirstNet));
  // The run to 1000,500 is clear and stays straight. The second steps aside by 50 mils before the
  // pin at 500,0 and returns after it. The third leaves x 1000 by 50 mils and returns at once, so
  // its two slanted legs meet at 1050,-300 and that point is listed twice.
  EXPECT_THAT(Traces(net),
              ElementsAre("pin 1000,500 bottom > pin 1000,0",
                          "pin 0,0 top > 200,0 > 250,-50 > 700,-50 > 750,0 > pin 1000,0",
                          "pin 1000,-600 bottom > 1000,-350 > 1050,-300 > 1050,-300 > 1000,-250 > "
                          "pin 1000,0"));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, ADoglegDoesNotCrossADiagonalBetweenCells) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}});
  board.AddPin({500, 0});
  // A dogleg from 150,0 to 200,-50 would cross this track at 187.5,-37.5, and one from 200,0 to
  // 250,-50 would cross the next at 237.5,-37.5. Both crossings fall between the points of the
  // 25-mil grid, so comparing occupied cells alone would miss them. The dogleg has to go to the
  // other side, at y 50.
  board.AddTrace({}, {{{200, -25}}, {{175, -50}}});
  board.AddTrace({}, {{{225, -50}}, {{250, -25}}});

  ASSERT_TRUE(Play(kPreRouteFirstNet));
  EXPECT_THAT(Traces(net), ElementsAre(HasSubstr("250,50 > 700,50")));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, ADoglegDoesNotTurnPastTheEndOfATrack) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}});
  board.AddPin({500, 0});
  board.AddTrace({}, {{{250, -25}}, {{250, 300}}});

  ASSERT_TRUE(Play(kPreRouteFirstNet));
  EXPECT_THAT(Traces(net), Not(Contains(HasSubstr("200,0 > 250,-50"))));
  EXPECT_TRUE(IsSoundAndComplete());
  EXPECT_GE(JudgeBoard(kernel()).least_gap, 12);
}

// Small boards on which a track could come nearer to another net than two tracks in neighbouring
// rows are: 12 mils.
struct TightSpot {
  // The name becomes part of the test's name, so it must be unique and made of letters and digits.
  std::string_view name;
  // A plain function pointer, so the lambdas in the table may capture nothing.
  void (*build)(BoardMaker& board);
};

constexpr PadSizes kSmallPad{.component_layer = 24};

const TightSpot kTightSpots[] = {
    {"AForeignPadBetweenTwoPadsOfANet",
     [](BoardMaker& board) {
       // A track one grid row beside the foreign pad would keep 25 - 12 - 6.5 = 6.5 mils from it,
       // so the net has to swing out further.
       board.AddNet({{0, 0}, {100, 0}}, kSmallPad);
       board.AddPin({50, 0}, kSmallPad);
     }},
    {"NetsLeavingTwoRowsOfPadsAt50Mils",
     [](BoardMaker& board) {
       for (int pin = 0; pin < 6; ++pin) {
         // The upper row is in reverse order and shifted by 25: pin 0 goes to x 275 and pin 5 to x
         // 25. Any two of the nets therefore have to cross.
         board.AddNet({{pin * 50, 0}, {(5 - pin) * 50 + 25, 400}}, kSmallPad);
       }
     }},
    {"APadOffTheGridBesideAStraightRun",
     [](BoardMaker& board) {
       board.AddNet({{0, 0}, {600, 0}}, kSmallPad);
       // The pad reaches up to y -18. A 13-mil track along y 0 reaches down to -6.5, which leaves
       // 11.5 mils, half a mil too few.
       board.AddPin({299, -49}, {.component_layer = 62});
     }},
    {"AWaveTurnsBesideADiagonal",
     [](BoardMaker& board) {
       constexpr PadSizes kPoint{.component_layer = 10};
       const NetId diagonal = board.AddNet({{0, 0}, {100, 100}}, kPoint);
       board.AddTrace(diagonal, {{{0, 0}}, {{100, 100}}});
       // The direct line between these pins passes 17.7 mils from the track end at 100,25, and a
       // turn at 75,50 would lie 17.7 mils from the diagonal. Both are less than the 25 mils
       // between neighbouring rows.
       board.AddNet({{100, 50}, {50, 0}}, kPoint);
       board.AddTrace({}, {{{100, -100}}, {{100, 25}}});
       board.AddTrace({}, {{{125, -100}}, {{125, 25}}});
     }},
};

class RouterTightSpot : public testing::TestWithParam<TightSpot>, public RouterJourney {};

TEST_P(RouterTightSpot, KeepsTracks12MilsFromOtherNets) {
  GetParam().build(board);
  // The second run starts from the board that the first one left. Connections may stay open here;
  // only the spacing and an honest count are demanded.
  for (const std::string_view run : {kRouteAll, kDefaultStrategy}) {
    ASSERT_TRUE(Play(run));
    EXPECT_TRUE(IsSound());
    EXPECT_GE(JudgeBoard(kernel()).least_gap, 12) << run;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, RouterTightSpot, testing::ValuesIn(kTightSpots),
                         [](const auto& info) { return std::string(info.param.name); });

// A row of pads 100 mils apart across the whole board, and a net from one side to the other. A
// track of 13 mils keeps 12 from pads of up to 63 mils between them, and not from wider ones.
struct PadRow {
  int size;
  bool round;
  bool passes;
};

class RouterPadRow : public testing::TestWithParam<PadRow>, public RouterJourney {};

TEST_P(RouterPadRow, LetsATrackBetweenPadsOnlyWhereItKeepsItsSpacing) {
  const PadSizes pad{
      .component_layer = GetParam().size, .solder_layer = GetParam().size, .hole = 35};
  // The end pads stand 50 mils inside the outline. At a size of 63 that leaves 18.5 mils, too
  // little for a track of 13 with 12 of spacing, so the only way is through the row. Equal pads on
  // both sides rule out a detour by the other layer.
  board.SetOutline(Box{{-550, -400}, {650, 400}});
  for (int x = -500; x <= 600; x += 100) board.AddPin({x, 0}, pad);
  if (GetParam().round) {  // The pins share a symbol, named by its sizes.
    const std::string name =
        "P" + std::to_string(pad.component_layer) + "-" + std::to_string(pad.solder_layer);
    // The symbol is found by name and dereferenced, so this must come after the pins that bring it
    // in. One change makes the whole row round.
    kernel().SetPadShape(kernel().FindSymbol(name)->id, 1, ClearBits(kAllSquareBits));
  }
  board.AddNet({{50, -300}, {50, 300}}, kSmallPad);

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_TRUE(IsSound());
  // Where the track does not fit, the connection must be given up and counted, not squeezed
  // through.
  EXPECT_EQ(Unrouted(), GetParam().passes ? 0 : 1);
  EXPECT_GE(JudgeBoard(kernel()).least_gap, 12);
}

// Pads of 63 leave a gap of 37 mils: 13 for the track and 12 on either side. At 64 the sides
// shrink to 11.5, and at 65 to 11.
INSTANTIATE_TEST_SUITE_P(Sizes, RouterPadRow,
                         testing::Values(PadRow{63, false, true}, PadRow{63, true, true},
                                         PadRow{64, true, false}, PadRow{65, false, false},
                                         PadRow{65, true, false}),
                         [](const auto& info) {
                           return (info.param.round ? "Round" : "Square") +
                                  std::to_string(info.param.size);
                         });

TEST_F(RouterRouting, ReachesAPadOnTheSideOnWhichItIsDrawn) {
  const PinId drawn_below = board.AddPin({0, 0}, kSolderSidePad);
  // The last argument turns the part over, which brings its solder-side pad to the top. The trace
  // therefore starts on top here and needs a via to reach the other pin.
  const PinId turned_over = board.AddPin({1007, 4}, kSolderSidePad, true);
  const NetId net = board.AddNetOf({drawn_below, turned_over});
  const NetId on_wrong_side = board.AddNet({{0, 400}, {1000, 400}}, kSolderSidePad);
  // This track lies on top while both pads are on the solder side, so it touches neither and the
  // connection still counts as open.
  board.AddTrace(on_wrong_side, {{{0, 400}}, {{1000, 400}}});

  ASSERT_TRUE(Play(""));
  EXPECT_EQ(Unrouted(), 2);

  ASSERT_TRUE(Play(kRouteAll));
  // The pin is off the grid, so the track first moves to x 1000 and then to y 0 before it goes on.
  EXPECT_THAT(Traces(net), ElementsAre(StartsWith("pin 1007,4 top > 1000,4 > 1000,0 > via ")));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, AWideTrackReachesPadsInA50MilRow) {
  constexpr PadSizes kSmallPad{.component_layer = 24};
  const NetId supply = board.AddNet({{0, 0}, {500, 0}}, kSmallPad);
  // At the 30 mils that a supply net gets under the default strategy, the straight run keeps 50 -
  // 12 - 15 = 23 mils from the pads beside it.
  kernel().SetNetFlags(supply, SetBits(kNetSupply));
  for (const Point at : {Point{0, 50}, {0, -50}, {500, 50}, {500, -50}}) {
    board.AddPin(at, kSmallPad);
  }

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_THAT(Traces(supply), ElementsAre("pin 500,0 top > pin 0,0"));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, KeepsClearOfCopperAndHolesThatNoNetOwns) {
  board.AddNet({{0, 0}, {1400, 0}}, kComponentSidePad);
  kernel().CreateVia({200, 0});
  board.AddTrace({}, {{{400, -50}}, {{400, 50}}});
  // A net of one pin has nothing to connect, yet its track bars the way like any foreign copper.
  board.AddTrace(board.AddNet({{600, 300}}), {{{600, 300}}, {{600, -200}}});
  board.AddPin({1200, 0}, {.hole = 120});
  kernel().CreateSymbol("AREA", CopperAreaSymbol(2));
  for (const Layer layer : {kTop, kBottom}) {
    // The area has no name text that ties it to a net, and it fills both layers, so a via does not
    // help. The way round its ends at y -300 and 300 lies within the outline.
    kernel().AddSymbolElement(CopperAreaSymbol(2),
                              SymbolElement::MakeLine({900, -300}, {900, 300}, layer, 150));
  }

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, KeepsClearOfLetteringInCopper) {
  const NetId barred = board.AddNet({{0, 0}, {1000, 0}}, kComponentSidePad);
  kernel().CreateText({400, -10}, "V1", {.layer = kTop, .size = 2});
  const NetId free = board.AddNet({{0, -400}, {1000, -400}}, kComponentSidePad);
  // Neither text is on the top copper: one is in the print layer, the other on the bottom. The top
  // track may run straight beneath or above them.
  kernel().CreateText({400, -410}, "V1", {.layer = Layer::kComponentPrint, .size = 2});
  kernel().CreateText({600, -410}, "V1", {.layer = kBottom, .size = 2});

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_THAT(Traces(free), ElementsAre("pin 1000,-400 top > pin 0,-400"));
  const Box lettering =
      Box::Spanning({400, -10}, Point{400, -10} + kernel().MeasureText(0, 2, false, 2));
  // Only the legs on top are held against the box, since the lettering is no obstacle on the
  // bottom.
  for (const auto& [from, to] : kernel().TraceSegments(kernel().FirstNetTrace(barred)->id)) {
    EXPECT_FALSE(from.layer == kTop && SegmentMeetsBox({from.at, to.at}, lettering));
  }
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, PassesThroughItsOwnCopperAreaWhichStaysClosedToOthers) {
  const NetId owner = board.AddNet({{0, 0}, {1000, 0}});
  const SymbolId area = *kernel().CreateSymbol("AREA", CopperAreaSymbol(1));
  // The text with the name link is what gives the area to net N1.
  SymbolElement name = SymbolElement::MakeText({}, "N1", Layer::kComponentPrint, 1, 0);
  name.flags = kAttributeText;
  name.link = kNameTextLink;
  kernel().AddWholeElement(area, name);
  for (const Layer layer : {kTop, kBottom}) {
    // The area spans the full height of the outline on both layers, so another net cannot go round
    // it.
    kernel().AddSymbolElement(area,
                              SymbolElement::MakeRectangle({400, -700}, {200, 1400}, layer, 0));
  }
  board.AddNet({{0, 300}, {1000, 300}});

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_THAT(Traces(owner), ElementsAre("pin 1000,0 top > pin 0,0"));

  // The owner's trace is removed first, so that the area alone is what stops the second net.
  ASSERT_TRUE(Play("pick 0 17\nclick 0 0\npick 0 14\nclick 0 300"));
  EXPECT_EQ(Unrouted(), 2);
}

TEST_F(RouterRouting, JoinsAnOffGridTrackOnItsCentreLine) {
  const NetId net = board.AddNet({{0, 10}, {1000, 10}, {500, 400}}, kComponentSidePad);
  board.AddTrace(net, {{{0, 10}}, {{1000, 10}}});
  board.AddNet({{-300, 25}, {1300, 25}}, kComponentSidePad);

  ASSERT_TRUE(Play(kRouteAll));
  // The via sits on the track's centre line at y 10, not on the nearest grid row. The new trace
  // then steps to y 0 and follows the grid.
  EXPECT_THAT(Traces(net), Contains(StartsWith("via 500,10 bottom > 500,0")));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, CountsNeitherCopperWithoutAPinNorAMiddleLayerAsReached) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}});
  // This piece touches no pin, and the next one runs on a middle layer and stops at x 600.
  board.AddTrace(net, {{{800, -100}}, {{800, 100}}});
  board.AddTrace(net, {{{0, 0}, LayerOf(4)}, {{600, 0}}});

  // The interrupted pass adds a third trace to the two laid above, but the connection must still
  // count as open. The next full pass then finishes it.
  ASSERT_TRUE(Play("interrupt Space 2\npick 0 15"));
  EXPECT_EQ(Traces(net).size(), 3);
  EXPECT_EQ(Unrouted(), 1);

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, TwoTracksOfANetThatCrossOnTwoLayersAreJoinedByAVia) {
  const NetId net = board.AddNet({{0, 0}, {1000, 0}, {500, -400}, {500, 400}});
  board.AddTrace(net, {{{0, 0}}, {{1000, 0}}});
  // The tracks cross at 500,0 on different layers and each already joins two pins, so one via
  // there completes the net.
  board.AddTrace(net, {{{500, -400}, kBottom}, {{500, 400}}});

  ASSERT_TRUE(Play(kRouteAll));
  EXPECT_EQ(ViaCount(), 1);
  EXPECT_TRUE(IsSoundAndComplete());
}

TEST_F(RouterRouting, AFullTableEndsThePassAndLeavesNoPartOfTheConnection) {
  // Three points are enough for the two of the first straight trace, but not for two more.
  LeaveRoomForPoints(3);
  board.AddNet({{0, 0}, {1000, 0}});
  const NetId second = board.AddNet({{0, 200}, {1000, 200}});

  ASSERT_TRUE(Play("pick 0 15\nexpect \"HS No more bending points   (ENTER)\"\nkey Enter"));
  EXPECT_THAT(Traces(second), IsEmpty());
  EXPECT_EQ(Unrouted(), 1);

  // Removing the first trace frees its points, and the second net can then be routed.
  ASSERT_TRUE(Play("pick 0 17\nclick 0 0\npick 0 14\nclick 0 200"));
  EXPECT_THAT(Traces(second), ElementsAre("pin 1000,200 top > pin 0,200"));
  EXPECT_TRUE(IsSound());
}

TEST_F(RouterRouting, AFullTableOfBranchesIsReported) {
  SetTableSize("BRANCH", 500);
  // These are 498 branches in a table of 500. The first connection of the net below still finds
  // room and the second does not, which leaves one unrouted.
  for (int x = 1; x < 499; ++x) board.AddTrace({}, {{{x, 600}}, {{x, 610}}});
  board.AddNet({{0, 0}, {1000, 0}, {1000, 300}});

  ASSERT_TRUE(Play("pick 0 15\nexpect \"HS No more branches   (ENTER)\"\nkey Enter"));
  EXPECT_EQ(Unrouted(), 1);
  EXPECT_TRUE(IsSound());
}

}  // namespace
}  // namespace etchwork::router
