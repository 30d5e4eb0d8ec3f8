// DALMISTO: the distance geometry by a table of cases, then measurements picked on a small board.

#include <cmath>
#include <string>
#include <utility>

#include "check/measure/clearance.h"
#include "modules/tones.h"
#include "support/board_maker.h"
#include "support/journey.h"

namespace etchwork::check {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr Layer kTop = Layer::kComponent;
constexpr Layer kBottom = Layer::kSolder;

// Net 0 means no net: two such items do not count as being on the same one.
MeasurementItem Line(Point from, Point to, int width = 0, Layer layer = kTop, int net = 0) {
  return SegmentItem(ItemKind::kTraceItem, from, to, width, layer, net);
}

// Every other layer stays at 0, which is no copper there.
std::array<int, kLayerCount> Sizes(int top, int bottom) {
  std::array<int, kLayerCount> sizes{};
  sizes[LayerNumber(kTop)] = top;
  sizes[LayerNumber(kBottom)] = bottom;
  return sizes;
}

std::bitset<kLayerCount> Shown(std::initializer_list<Layer> layers) {
  std::bitset<kLayerCount> shown;
  for (const Layer layer : layers) shown[LayerNumber(layer)] = true;
  return shown;
}

// A segment whose two points are equal stands for a point, such as the centre of a pad.
struct PairCase {
  const char* what;
  Point a1, a2, b1, b2;
  double distance;
};

// Each is also tried the other way round, and with either segment reversed.
constexpr PairCase kPairCases[] = {
    {"parallel side by side", {0, 0}, {1000, 0}, {200, 50}, {700, 50}, 50},
    {"parallel in line", {0, 0}, {100, 0}, {150, 0}, {250, 0}, 50},
    {"parallel, apart both ways", {0, 0}, {100, 0}, {130, 40}, {230, 40}, 50},
    {"crossing", {0, 0}, {100, 100}, {0, 100}, {100, 0}, 0},
    {"touching at an end", {0, 0}, {100, 0}, {100, 0}, {100, 80}, 0},
    {"one end short of the other", {0, 0}, {100, 0}, {50, 10}, {50, 100}, 10},
    {"both ends short", {0, 0}, {100, 0}, {110, 10}, {200, 100}, 14.142135623730951},
    {"skew, beyond the far end", {0, 0}, {100, 0}, {-30, -40}, {-100, -200}, 50},
    {"a point beside", {0, 0}, {100, 0}, {50, 30}, {50, 30}, 30},
    {"a point beyond the end", {0, 0}, {100, 0}, {130, 40}, {130, 40}, 50},
    {"a point on it", {0, 0}, {100, 0}, {40, 0}, {40, 0}, 0},
    {"two points", {0, 0}, {0, 0}, {30, 40}, {30, 40}, 50},
};

// Eight comparisons for each case: both directions of either segment, in both orders. In "both
// ends short" the nearest points are (100, 0) and (110, 10), which gives sqrt(200), about 14.142.
TEST(SegmentPairDistance, IsTheGapBetweenCentreLinesInAnyOrder) {
  for (const PairCase& pair : kPairCases) {
    const std::pair<Point, Point> a[] = {{pair.a1, pair.a2}, {pair.a2, pair.a1}};
    const std::pair<Point, Point> b[] = {{pair.b1, pair.b2}, {pair.b2, pair.b1}};
    for (const auto& [a1, a2] : a) {
      for (const auto& [b1, b2] : b) {
        EXPECT_NEAR(SegmentPairDistance(Line(a1, a2), Line(b1, b2)), pair.distance, 1e-9)
            << pair.what;
        EXPECT_NEAR(SegmentPairDistance(Line(b1, b2), Line(a1, a2)), pair.distance, 1e-9)
            << pair.what << ", the other way round";
      }
    }
  }
}

TEST(ComputeClearance, TakesWidthsAndPadsOffAndNeverGoesBelowNothing) {
  const std::bitset<kLayerCount> both = Shown({kTop, kBottom});
  const MeasurementItem first = Line({0, 0}, {1000, 0}, 12, kTop, 7);

  // The centre lines are 50 apart, and half of each width of 12 comes off: 50 - 6 - 6 = 38.
  const Clearance traces = ComputeClearance(first, Line({0, 50}, {900, 50}, 12, kTop, 7), both);
  EXPECT_DOUBLE_EQ(traces.gap, 38);
  EXPECT_EQ(traces.layer, kTop);
  EXPECT_TRUE(traces.same_net);

  EXPECT_FALSE(ComputeClearance(first, Line({0, 5}, {9, 5}, 12, kTop, 8), both).same_net);
  // 5 - 12 would be -7, but overlapping copper has a gap of 0.
  EXPECT_EQ(ComputeClearance(first, Line({0, 5}, {9, 5}, 12, kTop, 0), both).gap, 0);
  EXPECT_TRUE(
      ComputeClearance(first, Line({0, 50}, {9, 50}, 12, kBottom), both).on_different_layers);
  EXPECT_FALSE(ComputeClearance(Line({}, {1, 0}), Line({}, {0, 1}), both).same_net);

  // A pad and a trace meet on the trace's layer, whichever layers the pad has.
  const MeasurementItem pad = PadItem({500, 100}, Sizes(60, 80), 0);
  // The trace lies on the solder layer, so the pad counts with its 80 there and the gap is 100 -
  // 45 = 55, though both layers are shown.
  const Clearance on_bottom = ComputeClearance(Line({0, 0}, {1000, 0}, 10, kBottom), pad, both);
  EXPECT_DOUBLE_EQ(on_bottom.gap, 100 - (80 + 10) / 2.0);
  EXPECT_EQ(on_bottom.layer, kBottom);
  // With a trace in the pair its layer decides, even when no layer is shown. The nearest point is
  // the end (200, 0), and 35 is half of 60 + 10.
  EXPECT_DOUBLE_EQ(ComputeClearance(pad, Line({0, 0}, {200, 0}, 10), Shown({})).gap,
                   std::hypot(300.0, 100.0) - 35);
}

TEST(ComputeClearance, OfTwoPadsIsTakenOnTheShownLayerWhereTheyComeClosest) {
  const MeasurementItem first = PadItem({0, 0}, Sizes(60, 100), 3);
  const MeasurementItem second = PadItem({200, 0}, Sizes(60, 100), 3);

  // The centres are 200 apart. The pads leave 200 - 60 = 140 on the component layer and 200 - 100
  // = 100 on the solder layer, so the latter is reported. With only the component layer shown it
  // is 140.
  const Clearance both = ComputeClearance(first, second, Shown({kTop, kBottom}));
  EXPECT_DOUBLE_EQ(both.gap, 100);
  EXPECT_EQ(both.layer, kBottom);
  EXPECT_TRUE(both.same_net);

  const Clearance top = ComputeClearance(first, second, Shown({kTop}));
  EXPECT_DOUBLE_EQ(top.gap, 140);
  EXPECT_EQ(top.layer, kTop);

  // Equal gaps: the later layer.
  EXPECT_EQ(ComputeClearance(PadItem({}, Sizes(50, 50), 0), second, Shown({kTop, kBottom})).layer,
            kBottom);
  // Two pads have no layer of their own to fall back on, so with nothing shown there is none to
  // report.
  EXPECT_EQ(ComputeClearance(first, second, Shown({})).layer, std::nullopt);
  EXPECT_EQ(ComputeClearance(first, PadItem({10, 0}, Sizes(60, 100), 3), Shown({kTop})).gap, 0);
}

TEST(ArcItem, FollowsTheCursorAlongItsSweepAndSurvivesTheCentre) {
  // A quarter circle of radius 100 about (1000, 0), from 90 degrees to 180.
  const Arc arc{{1000, 0}, 100, 360, 360};
  // Angles count in quarter degrees. Seen from the centre, the cursor is at 135 degrees, which
  // gives 1000 - 70.7 and 70.7. An arc is measured as a point, the one that faces the cursor, with
  // its width as the size.
  MeasurementItem item = ArcItem(arc, 10, kTop, 4, {900, 100});
  EXPECT_EQ(item.reference.Rounded(), (Point{929, 71}));
  EXPECT_TRUE(item.is_point);
  EXPECT_EQ(item.sizes, Sizes(10, 0));

  // Each call moves the item's reference as well as returning it, so the order of these calls
  // matters. The two after this one must leave the point at (1000, 100), where this one puts it.
  EXPECT_EQ(TrackFirstItem(item, {1000, 500}), (Point{1000, 100}));
  EXPECT_EQ(TrackFirstItem(item, {1000, 0}), (Point{1000, 100}));    // The centre.
  EXPECT_EQ(TrackFirstItem(item, {2000, -10}), (Point{1000, 100}));  // Beyond its sweep.
  EXPECT_EQ(TrackFirstItem(item, {0, 0}), (Point{900, 0}));
  EXPECT_EQ(item.reference.Rounded(), (Point{900, 0}));

  // A new item has no earlier point to keep. With the cursor on the centre, which gives no
  // direction, it takes the start of the arc.
  EXPECT_EQ(ArcItem(arc, 10, kTop, 4, {1000, 0}).reference.Rounded(), (Point{1000, 100}));
  const Arc negative{{1000, 0}, -100, 360, 360};  // The same arc, as a file may hold it.
  EXPECT_EQ(ArcItem(negative, 10, kTop, 4, {900, 100}).reference.Rounded(), (Point{929, 71}));
  EXPECT_EQ(ArcItem(negative, 10, kTop, 4, {1000, 0}).reference.Rounded(), (Point{1000, 100}));
  const Arc clockwise{{0, 0}, 100, -360, -360};  // From -90 degrees back to -180.
  MeasurementItem backwards = ArcItem(clockwise, 10, kTop, 0, {0, 0});
  EXPECT_EQ(backwards.reference.Rounded(), (Point{0, -100}));
  EXPECT_EQ(TrackFirstItem(backwards, {-300, -300}), (Point{-71, -71}));
  // The cursor is across the centre from the arc, 135 degrees from either end, and the point stays
  // where the call before left it.
  EXPECT_EQ(TrackFirstItem(backwards, {300, 300}), (Point{-71, -71}));
}

TEST(TrackFirstItem, StartsTheRubberBandOnTheSegmentNearestTheCursor) {
  MeasurementItem segment = Line({0, 0}, {1000, 0});
  EXPECT_EQ(TrackFirstItem(segment, {300, 200}), (Point{300, 0}));
  // The foot of the perpendicular would be at x = -300, off the segment, so the point stops at the
  // end.
  EXPECT_EQ(TrackFirstItem(segment, {-300, 200}), (Point{0, 0}));
  // A pad answers with its centre, wherever the cursor is.
  MeasurementItem pad = PadItem({40, 40}, {}, 0);
  EXPECT_EQ(TrackFirstItem(pad, {300, 200}), (Point{40, 40}));
}

// The board is 10 inches square; picks reach 20 mils.
class Measuring : public testing::Test {
 protected:
  Measuring() : board(kernel) {
    kernel.SetParameter(kParamInchUnits, 1);
    EXPECT_TRUE(Play("pick 50 14\n click 2000 2000\n pick 50 1"));
  }

  [[nodiscard]] testing::AssertionResult Play(std::string_view script) {
    return journey.Play(script);
  }

  // The width is 12 mils, so parallel traces have a gap of their distance less 12.
  TraceId AddTrace(NetId net, Point from, Point to, Layer layer = kTop) {
    return board.AddTrace(net, {{from, layer, false, 12}, {to, layer}});
  }

  NetId NewNet() { return board.AddNetOf({}); }

  // Looks at every tone since the journey began, so it cannot tell which step sounded it.
  bool RefusalSounded() { return std::ranges::count(journey.tones(), kRefusalTone) > 0; }

  // `kernel` and `board` refer into the journey, so it must be declared before them: members are
  // built in the order of their declaration.
  Journey journey{{.board_text = "000,L3,TEST,I,I,B,0,0,10,10\n"
                                 "400,1,MAINPAGE,0,0,0,0,0,0,10,10\n401,0,0\n401,10,10\n999\n"}};
  Kernel& kernel = journey.kernel();
  BoardMaker board;
};

TEST_F(Measuring, ParallelTracesInEitherOrderOnOneNetOrTwoLayers) {
  const NetId net = NewNet();
  AddTrace(net, {1000, 1000}, {3000, 1000});
  // Runs against the lower trace and is shorter, from x = 2500 back to 1500. The gap is 50 - 12 =
  // 38 mils, shown as .0380.
  const TraceId upper = AddTrace(net, {2500, 1050}, {1500, 1050});
  ASSERT_TRUE(Play(R"(
    pick "Measure"
    expect program DALMISTO
    expect "SELECT FIRST"
    click 2000 1000
    expect "TRACE SEGMENT SELECTED"
    expect "SELECT SECOND"
    click 2000 1050
    expect "CLEARANCE: .0380\":COMP.LAYER:SAME NET"
    expect "SELECT FIRST"
  )"));
  EXPECT_TRUE(RefusalSounded());

  kernel.AttachTraceToNet(upper, NewNet());
  // The second click, at x = 1200, is beyond the upper trace, and yet the gap stays .0380: a click
  // chooses a whole segment, not the point to measure from.
  ASSERT_TRUE(Play("click 2000 1050\n click 1200 1000"));
  EXPECT_EQ(journey.StatusLine().find("CLEARANCE: .0380\":COMP.LAYER"), 0u);
  EXPECT_THAT(journey.StatusLine(), Not(testing::HasSubstr("SAME NET")));

  kernel.SetSegmentStyle(upper, 1, kBottom, 12);
  ASSERT_TRUE(Play("click 2000 1000\n click 2000 1050\n expect \"NOT ON SAME LAYER\""));

  kernel.SetParameter(kParamInchUnits, 0);
  // The module is left and entered again after the change of units, and then reports in
  // millimetres.
  ASSERT_TRUE(Play("key F8\n expect program LAYOUT\n pick \"Measure\""));
  // The click at (1000, 1300) hits nothing, so the second item is still wanted. The last click
  // hits the same trace as the first, which gives a gap of zero.
  ASSERT_TRUE(
      Play("click 2000 1000\n click 1000 1300\n expect \"SELECT SECOND\"\n click 3000 1000"));
  EXPECT_THAT(journey.StatusLine(), testing::StartsWith("CLEARANCE: .0000mm:COMP.LAYER"));
}

TEST_F(Measuring, F10StartsOverAndF8GoesBackToTheCallerOfAltI) {
  AddTrace(NewNet(), {1000, 1000}, {3000, 1000});
  ASSERT_TRUE(Play(R"(
    pick "Edit"
    pick "Traces"
    expect program VOBLIN
    key Alt-I
    expect program DALMISTO
    click 2000 1000
    expect "SELECT SECOND"
  )"));
  // The key clicks as in every layout module, the prompt at its own pitch.
  const std::size_t heard = journey.tones().size();
  ASSERT_TRUE(Play("key F10\n expect \"SELECT FIRST\""));
  EXPECT_THAT(std::vector(journey.tones().begin() + heard, journey.tones().end()),
              ElementsAre(kKeyClick, kWarningTone));
  ASSERT_TRUE(Play(R"(
    key F8
    expect program VOBLIN
    pick "To LAYOUT"
    pick "Components"
    key Alt-I
    expect program DALMISTO
    key F8
    expect program HUXMERI
  )"));
  // Going back to the caller must use up the slot, so that no return program is left behind.
  EXPECT_FALSE(kernel.FindSlot(kReturnProgramSlot));
}

// A copper area of net GND with an arc and a solid rectangle, a pad of GND with a conductor, a
// via and a pad without a net.
class MeasuringShapes : public Measuring {
 protected:
  // The pad of GND at (3000, 2000) is what most of the gaps are measured to. The other shapes lie
  // at plain distances from it or from the pad at (4700, 1100).
  MeasuringShapes() {
    const NetId ground = *kernel.CreateNet("GND");
    pin = board.AddPin({3000, 2000}, {.component_layer = 60, .solder_layer = 60, .hole = 30});
    kernel.AddNetNode(ground, pin, 0);
    SymbolElement line = SymbolElement::MakeLine({0, 300}, {500, 300}, kTop, 10);
    // Link -1 puts the conductor on the pin's net. It runs from (3000, 2300) to (3500, 2300) once
    // the part is placed, so its gap to the pad is 300 - 5 - 30 = 265.
    line.link = -1;
    kernel.AddWholeElement(kernel.GetComponent(pin.component)->symbol, line);

    const SymbolId plane = *kernel.CreateSymbol("@GND", CopperAreaSymbol(1));
    // The text that names the area GND is what puts the arc on the same net as the pad.
    SymbolElement name = SymbolElement::MakeText({}, "GND", kTop, 1, 0);
    name.flags = kAttributeText;
    name.link = kNameTextLink;
    kernel.AddWholeElement(plane, name);
    // From 180 degrees to 270, ending 500 above the pad.
    kernel.AddSymbolElement(plane, SymbolElement::MakeArc({{3000, 3000}, 500, 720, 360}, kTop, 20));
    kernel.AddSymbolElement(plane, SymbolElement::MakeRectangle({5000, 1000}, {400, 200}, kTop, 0));

    kernel.SetViaDefaults({.component_layer = 40, .solder_layer = 40, .hole = 20});
    kernel.CreateVia({3000, 1500});
    // The two sizes differ so that a wrong layer shows: towards the rectangle the component pad
    // gives 300 - 30 = 270, and the solder pad would give 269.
    board.AddPin({4700, 1100}, {.component_layer = 60, .solder_layer = 62});
  }

  PinId pin;
};

TEST_F(MeasuringShapes, ArcsFollowTheCursorAndRectanglesAreMeasuredByTheirSides) {
  ASSERT_TRUE(Play(R"(
    pick "Measure"
    click 2500 3000
    expect "CONDUCTOR (ARC) SELECTED"
    move 2000 2000
  )"));
  // The rubber band starts where the arc points at the cursor, 225 degrees round.
  EXPECT_THAT(journey.Overlay(), Contains(testing::Field(&host::Shape::at, Point{2646, 2646})));

  // Choosing the pad turns the arc's point to its end at (3000, 2500): 500 - 10 - 30 = 460. Via
  // and pad leave 500 - 20 - 30 = 450 on both layers, and of equal gaps the solder layer is named.
  ASSERT_TRUE(Play(R"(
    click 3000 2000
    expect "PAD SELECTED"
    expect "CLEARANCE: .4600\":COMP.LAYER:SAME NET"
    click 3250 2300
    expect "CONDUCTOR (LINE) SELECTED"
    click 3000 2000
    expect "CLEARANCE: .2650\":COMP.LAYER:SAME NET"
    click 3000 1500
    click 3000 2000
    expect "CLEARANCE: .4500\":SOLD.LAYER"
  )"));

  // A click inside the rectangle selects nothing; only its sides can be picked. Each side is
  // measured by itself: from the pad to the left one it is 270, but to the upper one, whose
  // nearest end is (5000, 1200), it is hypot(300, 100) - 30, about 286.2.
  ASSERT_TRUE(Play(R"(
    click 5200 1100
    expect "SELECT FIRST"
    click 4700 1100
    click 5000 1100
    expect "CONDUCTOR (SOLID RECT.) SELECTED"
    expect "CLEARANCE: .2700\":COMP.LAYER"
    click 4700 1100
    click 5200 1200
    expect "CLEARANCE: .2862\":COMP.LAYER"
  )"));
}

TEST_F(MeasuringShapes, PicksReachTwiceTheZoomAsItIsChangedMidway) {
  // The via is 30 mils from the click, out of reach at first and within it after the zoom. The
  // click between the two menu picks belongs to the zoom: though it falls on a pad, the via is
  // still taken as the first item.
  ASSERT_TRUE(Play(R"(
    pick "Measure"
    click 3030 1500
    expect "SELECT FIRST"
    pick 50 15
    click 3000 2000
    pick 50 1
    click 3030 1500
    expect "PAD SELECTED"
    expect "SELECT SECOND"
  )"));
}

}  // namespace
}  // namespace etchwork::check
