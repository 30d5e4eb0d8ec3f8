// The geometry of the symbol editors' core, without a kernel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/connectivity.h"
#include "library/symbol_core/element_geometry.h"

namespace etchwork::library {
namespace {

SymbolElement Line(Point from, Point to, Layer layer = Layer::kComponent) {
  return SymbolElement::MakeLine(from, to, layer, 10);
}
SymbolElement Rectangle(Point corner, Point extent) {
  return SymbolElement::MakeRectangle(corner, extent, Layer::kComponent, 0);
}
SymbolElement ArcOf(const Arc& arc) { return SymbolElement::MakeArc(arc, Layer::kComponent, 0); }

// The first two arguments are the ends and the third a point between them. The result runs
// counterclockwise whatever the order of the ends: passing through 0 -100, the arc starts at -100
// 0, which is 720.
TEST(SymbolGeometry, ArcsThroughThreePoints) {
  EXPECT_EQ(ArcThroughThreePoints({100, 0}, {-100, 0}, {0, 100}), (Arc{{}, 100, 0, 720}));
  EXPECT_EQ(ArcThroughThreePoints({100, 0}, {-100, 0}, {0, -100}), (Arc{{}, 100, 720, 720}));
  EXPECT_EQ(ArcThroughThreePoints({0, 500}, {500, 0}, {300, 400}), (Arc{{}, 500, 0, 360}));
  EXPECT_EQ(ArcThroughThreePoints({0, 500}, {500, 0}, {-300, 400}), (Arc{{}, 500, 360, 1080}));
  EXPECT_FALSE(ArcThroughThreePoints({0, 0}, {100, 100}, {300, 300}));
  // Not quite straight, but with half a chord of 16000 and a height of 1 the radius would be about
  // 128 million.
  EXPECT_FALSE(ArcThroughThreePoints({-16000, 0}, {16000, 0}, {0, 1}));
}

TEST(SymbolGeometry, ADraggedArcKeepsItsSweepAndItsOtherEnd) {
  for (const int sweep : {120, 720, 1000, -360, -900}) {
    for (const bool start_is_dragged : {false, true}) {
      const Arc arc{{50, -20}, 400, 100, sweep};
      const Point cursor{-700, 900};
      const Arc dragged = DragArcEnd(arc, start_is_dragged, cursor).value();
      EXPECT_EQ(dragged.sweep, sweep);
      // Angles are whole quarter degrees. With a sweep of 120 the radius grows to about 2600,
      // where rounding the angle can shift an end by more than 5, hence the allowance of 6.
      EXPECT_LE(Distance(ArcStart(dragged), start_is_dragged ? cursor : ArcStart(arc)), 6);
      EXPECT_LE(Distance(ArcEnd(dragged), start_is_dragged ? ArcEnd(arc) : cursor), 6);
    }
  }
}

TEST(SymbolGeometry, HitsAndPickedEnds) {
  const SymbolElement box = Rectangle({100, 100}, {-200, -200});
  EXPECT_TRUE(IsHit(box, {85, 0}, 20));
  EXPECT_FALSE(IsHit(box, {0, 0}, 20));

  // A bar lower than twice the reach, 20 from its middle line to its ends.
  const SymbolElement bar = Rectangle({-200, -10}, {400, 20});
  struct {
    Point cursor;
    // Distance from the middle line below which a thin bar is not hit: with 6, a cursor 5 away
    // misses and one 6 away hits.
    int band;
    bool hit;
  } const kThinCases[] = {
      {{0, 0}, 0, true}, {{0, 0}, 6, false},  {{0, -5}, 6, false},
      {{0, 6}, 6, true}, {{180, 0}, 6, true}, {{179, 0}, 6, false},
  };
  for (const auto& [cursor, band, hit] : kThinCases) {
    EXPECT_EQ(IsHit(bar, cursor, {20, band}), hit) << cursor.x << "," << cursor.y << " " << band;
  }
  EXPECT_FALSE(IsHit(box, {0, 0}, {20, 6})) << "A high rectangle keeps its own middle";
  EXPECT_EQ(PickedEnd(box, {-90, 80}).picked, (Point{-100, 100}));
  EXPECT_EQ(PickedEnd(box, {-90, 80}).other, (Point{100, -100}));

  const SymbolElement clockwise = ArcOf({{}, 500, 360, -360});
  EXPECT_TRUE(IsHit(clockwise, {300, 400}, 20));
  EXPECT_FALSE(IsHit(clockwise, {-300, 400}, 20));
  EXPECT_EQ(PickedEnd(clockwise, {300, 400}).picked, (Point{0, 500}));
  EXPECT_EQ(PickedEnd(clockwise, {400, 300}).picked, (Point{500, 0}));
}

TEST(SymbolGeometry, TheRangeTestSeesTheWholeValue) {
  EXPECT_TRUE(IsInRange(Line({-16000, 0}, {16000, 16000})));
  // In 16 bits 65536 would wrap to 0 and pass, so the test must be made on the full value.
  EXPECT_FALSE(IsInRange(Line({}, {65536, 0})));
  EXPECT_FALSE(IsInRange(Rectangle({-10000, 0}, {-6001, 5})));
  EXPECT_FALSE(IsInRange(SymbolElement::MakeCircle({0, -100}, 15901, Layer::kComponent, 0)));
  // What counts is the arc, not its circle: 10 degrees of it end near 3700 3470, while the quarter
  // turn below climbs to 20000.
  EXPECT_TRUE(IsInRange(ArcOf({{-16000, 0}, 20000, 0, 40})));
  EXPECT_FALSE(IsInRange(ArcOf({{-16000, 0}, 20000, 0, 360})));
}

TEST(SymbolGeometry, ConductorsAreGroupedByLayerAndJoinTheLowestPad) {
  const SymbolElement conductors[] = {
      Line({0, 0}, {100, 0}),
      Line({200, 0}, {300, 0}),
      Line({102, 0}, {198, 0}),  // Bridges the two before it.
      Line({50, -50}, {50, 50}, Layer::kSolder),
      Rectangle({0, 500}, {100, 100}),
      Rectangle({200, 700}, {-100, -100}),
      Rectangle({201, 500}, {100, 50}),
  };
  const PadRecord pads[] = {{1, {900, 900}}, {2, {300, 0}}, {3, {0, 0}}, {4, {150, 680}}};
  // Groups are numbered from the 4 passed in, in the order of their first conductor: 4, 5, 6, 7.
  // Those reaching a pad show minus its number instead, so 4 turns into -2, the lower of pads 2
  // and 3, and 6 into -4. The solder line crosses the first one but is on another layer.
  EXPECT_THAT(ConnectionNumbers(conductors, pads, 4),
              testing::ElementsAre(-2, -2, -2, 5, -4, -4, 7));
}

}  // namespace
}  // namespace etchwork::library
