/*
 * Runs both automatic placers, MURDANE3 and MURDANE2, through the same tests by way of the menus
 * and judges the boards they leave. Each test builds its parts and nets, writes a setup if it
 * needs one, opens the placer and plays a complete run. Doubles() is true for MURDANE3 and selects
 * the expected result where the two differ. Helpers measure the connections and check that parts
 * keep their distance.
 */
#include <random>

#include "kernel/plane.h"
#include "placement/placer_journey.h"
#include "support/board_judge.h"

namespace etchwork::placement {
namespace {

using testing::Contains;

constexpr std::string_view kCompleted = "pick 0 12\nexpect \"Placement is completed\"";
constexpr std::string_view kNoMorePlace = "pick 0 12\nexpect \"No more place\"";

// Of the shortest trees through the pins of each net.
double ConnectionLength(Kernel& kernel) {
  double length = 0;
  for (const Net& net : kernel.Nets()) {
    // The tree being walked is kept in the kernel, so it has to be begun again for each net before
    // its connections are asked for.
    kernel.BeginNetTree(net.id);
    while (const auto step = kernel.NextTreeConnection()) {
      length += Distance(step->in_tree.at, step->added.at);
    }
  }
  return length;
}

// Spoils the placement.
double ShuffledLength(Kernel& kernel) {
  // The places are dealt out among the same parts, so the comparison differs in nothing but who
  // sits where. The fixed seed repeats the same deal on each run.
  const std::vector<Component> components = kernel.Components().ToVector();
  std::vector<Point> places;
  for (const Component& one : components) {
    places.push_back(kernel.GetComponentPlacement(one.id)->origin);
  }
  std::ranges::shuffle(places, std::mt19937(1));
  for (std::size_t index = 0; index < places.size(); ++index) {
    kernel.MoveComponent(components[index].id, places[index]);
  }
  return ConnectionLength(kernel);
}

class AutoPlacer : public testing::TestWithParam<std::string> {
 protected:
  bool Doubles() const { return GetParam() == "MURDANE3"; }

  // MURDANE3 opens straight from the placer's menu; MURDANE2 is reached by leaving for the layout
  // program and picking 29 14 there.
  testing::AssertionResult Open(PlacerJourney& journey) {
    const std::string by_way_of_layout = Doubles() ? "" : "pick 0 1\npick 0 1\npick 29 14\n";
    return journey.Play("pick 0 15\n" + by_way_of_layout + "expect program " + GetParam());
  }

  // Hands the id back, so that a part can be added and locked in one expression.
  static ComponentId Fix(PlacerJourney& journey, ComponentId component) {
    journey.kernel().SetComponentFlags(component, SetBits(kComponentLocked));
    return component;
  }

  static void ExpectApartOnTheBoard(PlacerJourney& journey, int gap) {
    const Box board = journey.kernel().GetBoardOutline()->box;
    std::vector<Box> earlier;
    for (const Component& component : journey.kernel().Components()) {
      const Box box = journey.BoxOf(component.id);
      // Joining a box that lies inside the board leaves the board's own box unchanged.
      EXPECT_EQ(board.Joined(box), board) << component.name;
      // Growing one of the two boxes is enough to demand the gap, and comparing with the earlier
      // ones covers each pair once.
      for (const Box& other : earlier) EXPECT_FALSE(box.Grown(gap).Meets(other)) << component.name;
      earlier.push_back(box);
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Both, AutoPlacer, testing::Values("MURDANE3", "MURDANE2"),
                         [](const auto& test) { return test.param; });

TEST_P(AutoPlacer, KeepsToGridsZonesAndOrientations) {
  PlacerJourney journey;
  // Locked at a place that a run must not touch, while the other parts are heaped at the origin.
  std::vector<ComponentId> parts{Fix(journey, journey.AddPart("J1", {600, 200}, {-1510, 30}, 4))};
  for (int number = 1; number < 30; ++number) {
    const std::string name = (number % 3 == 0 ? "U" : "R") + std::to_string(number);
    parts.push_back(journey.AddPart(name, {number % 3 == 0 ? 800 : 400, 200}, {}, 4));
    journey.Join("A" + name, {{parts[number - 1], 1}, {parts[number], 2}});
    // Ties each part to the one three before it, besides its direct neighbour, so that the order
    // of placing matters for the length.
    if (number > 2) journey.Join("B" + name, {{parts[number - 3], 3}, {parts[number], 4}});
  }

  PlacerSetup setup = DefaultSetup();
  // A zone to be kept clear: no placed box may meet it.
  setup.zones = {{{-800, -500}, {0, 900}}};
  setup.grid_prefixes[1][0] = "U*";
  setup.orientation_prefixes[kVerticalGroup][0] = "U*";
  journey.WriteSetup(setup);
  ASSERT_TRUE(Open(journey));
  ASSERT_TRUE(journey.Play(kCompleted));

  EXPECT_EQ(journey.PlacementOf(parts[0]).origin, (Point{-1510, 30}));
  ExpectApartOnTheBoard(journey, 100);
  for (int number = 1; number < 30; ++number) {
    const bool across = journey.PlacementOf(parts[number]).rotation % 2 != 0;
    const Box box = journey.BoxOf(parts[number]);
    const GridLines& lines = setup.grids[number % 3 == 0 ? 1 : 0].lines;
    // Parts named U have to stand upright, so their rotation must be odd; the others may lie
    // either way.
    EXPECT_TRUE(across || number % 3 != 0);
    // A part turned by an odd number of quarter turns changes the roles of the two line lists, so
    // its x is looked up among the kY lines.
    EXPECT_THAT(lines[across ? kY : kX], Contains(box.least.x));
    EXPECT_THAT(lines[across ? kX : kY], Contains(box.least.y));
    EXPECT_FALSE(box.Meets(setup.zones[0]));
  }

  // Measured first, because ShuffledLength moves the parts it compares with.
  const double length = ConnectionLength(journey.kernel());
  EXPECT_LT(length, 0.7 * ShuffledLength(journey.kernel()));
  EXPECT_TRUE(
      journey.Play("pick 0 12\nexpect \"was activated\"\npick 0 1\nexpect program MURDANE1"));
}

// There is one node. The part is turned so that its second pin points at the fixed one.
TEST_P(AutoPlacer, TakesTheCheapestOfFourRotations) {
  const Point neighbours[] = {{2000, 50}, {50, 2000}, {-2000, 350}, {350, -2000}};
  for (int rotation = 0; rotation < 4; ++rotation) {
    PlacerJourney journey;
    const auto fixed = Fix(journey, journey.AddPart("J1", {200, 100}, neighbours[rotation]));
    const auto part = journey.AddPart("U1", {400, 400}, {}, 4);
    journey.Join("A", {{fixed, 1}, {part, 4}});
    // Puts the pin off the middle of the part, so that each rotation leaves it at a different
    // distance from the fixed pin.
    journey.kernel().MoveSymbolPad(journey.kernel().GetComponent(part)->symbol, 4, {300, 150});

    PlacerSetup setup = DefaultSetup();
    // One line each way makes a single node, which leaves the rotation as the choice to be made.
    setup.grids[0].lines = {{{0}, {0}}};
    journey.WriteSetup(setup);
    ASSERT_TRUE(Open(journey));
    ASSERT_TRUE(journey.Play(kCompleted));
    EXPECT_EQ(journey.PlacementOf(part).rotation, rotation);
  }
}

// The nearer node is within 300 of the fixed pin, the cheaper one only within 400.
TEST_P(AutoPlacer, WidensItsSearchInItsOwnWay) {
  PlacerJourney journey;
  const auto fixed = Fix(journey, journey.AddPart("J1", {100, 100}, {}, 1));
  const auto part = journey.AddPart("U1", {200, 100});
  journey.Join("A", {{fixed, 1}, {part, 2}});

  PlacerSetup setup = DefaultSetup();
  setup.grids[0].lines = {{{-375, 250}, {-50}}};
  setup.orientation_prefixes[kFirstPinLeft][0] = "U1";
  journey.WriteSetup(setup);
  ASSERT_TRUE(Open(journey));
  ASSERT_TRUE(journey.Play(kCompleted));
  // MURDANE3 ends on the cheaper node at -375, MURDANE2 on the one at 250 that lies within 300.
  EXPECT_EQ(journey.BoxOf(part).least.x, Doubles() ? -375 : 250);
}

TEST_P(AutoPlacer, BeginsAtTheOriginWithTheMostNetsAndStopsAtAKey) {
  PlacerJourney journey;
  const auto lower = journey.AddPart("U1", {400, 100}, {3000, 0}, 3);
  const auto higher = journey.AddPart("U2", {400, 100}, {3000, 0}, 3);
  journey.AddPart("U3", {400, 100}, {3000, 0});
  journey.Join("A", {{lower, 1}, {higher, 1}});
  // Gives U1 a second net with a high number. MURDANE3 therefore begins with U1, while for
  // MURDANE2 this net gives U1 no lead and U2 goes first.
  journey.Join("FAR", {{lower, 2}, {lower, -1}}, NetId(20000));

  ASSERT_TRUE(Open(journey));
  // The key is queued before the run starts, so the placer stops after its first part and the
  // other stays at 3000 0.
  ASSERT_TRUE(journey.Play("interrupt Space\npick 0 12\nexpect \"Process is terminated\""));
  EXPECT_EQ(journey.BoxOf(Doubles() ? lower : higher).least, (Point{200, -200}));
  EXPECT_EQ(journey.PlacementOf(Doubles() ? higher : lower).origin, (Point{3000, 0}));
}

TEST_P(AutoPlacer, SaysWhenThereIsNoPlaceAndLeavesThePartAlone) {
  for (const bool with_fixed : {false, true}) {
    PlacerJourney journey;
    // The board is 600 high, so a part of 900 by 900 fits in no rotation, however wide the board
    // is.
    journey.board.SetOutline(Box{{-15000, -300}, {15000, 300}});
    const auto part = journey.AddPart("U1", {900, 900}, {700, 800});
    if (with_fixed) {
      journey.Join("A", {{Fix(journey, journey.AddPart("J1", {200, 100})), 1}, {part, 1}});
    }
    ASSERT_TRUE(Open(journey));
    ASSERT_TRUE(journey.Play(kNoMorePlace));
    // Comparing the whole placement shows that the rotations tried have left no trace.
    EXPECT_EQ(journey.PlacementOf(part), (Placement{.origin = {700, 800}}));
  }
}

TEST_P(AutoPlacer, PlacesTheHeapedDemoSoThatItCanBeRouted) {
  PlacerJourney journey({.board = "DEMO.ALA"});
  Kernel& kernel = journey.kernel();
  // Unlocks the demo's parts first, since locked ones would stay in the heap at the origin.
  kernel.SetAllComponentFlags(ClearBits(kComponentLocked));
  for (const Component& component : kernel.Components()) kernel.MoveComponent(component.id, {});
  for (const Trace& trace : kernel.Traces()) kernel.DeleteTrace(trace.id);

  ASSERT_TRUE(journey.Play(R"(
    pick 5 14
    type ".125"
    pick 5 12
    type ".125"
  )"));
  ASSERT_TRUE(Open(journey));
  ASSERT_TRUE(journey.Play(kCompleted));
  ExpectApartOnTheBoard(journey, 100);

  // Goes back to the layout program and routes there, as a placement proves itself by leaving no
  // connection open and no fault on the board.
  ASSERT_TRUE(journey.Play("pick 0 1\npick 0 1\npick 29 12\npick 7 12\npick 7 16"));
  const Verdict verdict = JudgeBoard(kernel);
  EXPECT_THAT(verdict.faults, testing::IsEmpty());
  EXPECT_EQ(verdict.open_connections, 0);
}

// Started directly, MURDANE3 returns at once, whereas MURDANE2 first reports the missing
// PLACER.PLD and waits for a click.
TEST(AutoPlacers, GoBackWithoutAHandOver) {
  EXPECT_TRUE(PlacerJourney({.program = "MURDANE3"}).Play("expect program MURDANE1"));
  EXPECT_TRUE(PlacerJourney({.program = "MURDANE2"}).Play(R"(
    expect "PLACER.PLD file not found"
    click 0 0
    expect program MURDANE1
  )"));
}

}  // namespace
}  // namespace etchwork::placement
