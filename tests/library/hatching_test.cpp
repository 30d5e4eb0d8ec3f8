/*
 * Checks the strokes that Hatching lays across an outline. Small outlines put a line exactly
 * through corners or along sides and compare the strokes one by one. A larger shape with arcs and
 * an island is hatched at many angles and judged by geometry: direction, end points and total
 * length. Polygon builds straight outlines, and AllStrokes gathers the strokes of every line into
 * one list.
 */
#include "library/blocks/hatching.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace etchwork::library::gosten {
namespace {

using Boundary = std::vector<SymbolElement>;
using testing::ElementsAre;

constexpr Layer kPrint = Layer::kComponentPrint;

Boundary Polygon(const std::vector<Point>& corners) {
  Boundary sides;
  // The modulo joins the last corner to the first, so the outline is closed.
  for (std::size_t index = 0; index < corners.size(); ++index) {
    sides.push_back(
        SymbolElement::MakeLine(corners[index], corners[(index + 1) % corners.size()], kPrint, 0));
  }
  return sides;
}

std::vector<Segment> AllStrokes(const Boundary& boundary, int density, double degrees) {
  const Hatching hatching(boundary, density, degrees);
  std::vector<Segment> strokes;
  // Lines are numbered from 1 up to and including line_count().
  for (int line = 1; line <= hatching.line_count(); ++line) {
    for (const Segment& stroke : hatching.Strokes(line)) strokes.push_back(stroke);
  }
  return strokes;
}

TEST(Hatching, GoesThroughCornersAndAlongSides) {
  const Boundary diamond = Polygon({{0, -200}, {200, 0}, {0, 200}, {-200, 0}});
  EXPECT_THAT(AllStrokes(diamond, 200, 0), ElementsAre(Segment{{-200, 0}, {200, 0}}));
  EXPECT_THAT(AllStrokes(diamond, 200, -270), ElementsAre(Segment{{0, -200}, {0, 200}}));

  const Boundary notched = Polygon(
      {{0, 0}, {300, 0}, {300, 200}, {200, 200}, {200, 100}, {100, 100}, {100, 200}, {0, 200}});
  // The line at y = 100 runs along the floor of the notch, from 100 to 200, and must stay one
  // stroke instead of breaking there.
  EXPECT_THAT(AllStrokes(notched, 100, 180), ElementsAre(Segment{{0, 100}, {300, 100}}));

  const Boundary dented = Polygon({{0, 0}, {400, 0}, {400, 200}, {200, 100}, {0, 200}});
  // Here the line only touches the tip of the dent at 200 100, which must not split it either.
  EXPECT_THAT(AllStrokes(dented, 100, 0), ElementsAre(Segment{{0, 100}, {400, 100}}));

  // The first side ends short of the line, and the second begins beyond it.
  Boundary gaping = diamond;
  gaping[0].to = {200, -2};
  gaping[1].at = {200, 2};
  EXPECT_THAT(AllStrokes(gaping, 200, 0), testing::SizeIs(1));

  // A half circle with nothing joining its ends: the line through both ends still gives a stroke.
  const Boundary cup = {SymbolElement::MakeArc({{0, 0}, 100, 0, -720}, kPrint, 0)};
  EXPECT_THAT(AllStrokes(cup, 100, 0), ElementsAre(Segment{{-100, 0}, {100, 0}}));
  EXPECT_THAT(AllStrokes({}, 100, 45), testing::IsEmpty());
}

// A slot with round ends and a round island. `depth` says how far inside a place lies.
TEST(Hatching, CoversARoundedAreaAtEveryAngle) {
  // The sides are neither in order nor head to tail, and the island stands among them.
  const Boundary slot = {SymbolElement::MakeArc({{1000, 0}, 500, 360, -720}, kPrint, 0),
                         SymbolElement::MakeLine({0, 500}, {1000, 500}, kPrint, 0),
                         SymbolElement::MakeCircle({500, 0}, 200, kPrint, 0),
                         SymbolElement::MakeLine({0, -500}, {1000, -500}, kPrint, 0),
                         SymbolElement::MakeArc({{0, 0}, 500, 360, 720}, kPrint, 0)};
  // It is 0 on an edge and positive inside: 500 400 gives min(500 - 400, 400 - 200) = 100.
  const auto depth = [](Point at) {
    return std::min(500 - Distance(at, Segment{{0, 0}, {1000, 0}}),
                    Distance(at, Point{500, 0}) - 200);
  };
  // The rectangle between the ends, plus two half discs of radius 500, less the island.
  const double area = 1000 * 1000 + M_PI * (500 * 500 - 200 * 200);

  for (int degrees = -360; degrees <= 360; degrees += 15) {
    SCOPED_TRACE(degrees);
    const double radians = degrees * M_PI / 180;
    double length = 0;
    for (const auto& [from, to] : AllStrokes(slot, 10, degrees)) {
      // This is 0 for a stroke parallel to the angle; the 1.5 allows for end points rounded to
      // whole units.
      EXPECT_NEAR((to.x - from.x) * std::sin(radians), (to.y - from.y) * std::cos(radians), 1.5);
      EXPECT_NEAR(depth(from), 0, 1);
      EXPECT_NEAR(depth(to), 0, 1);
      // Both ends may lie on an edge while the stroke runs straight across the island, so its
      // nearest point is checked too.
      EXPECT_GE(Distance(Point{500, 0}, Segment{from, to}), 199);
      length += Distance(from, to);
    }
    // Strokes 10 apart each stand for a strip 10 wide, so a missing or doubled stretch shows up in
    // the sum.
    EXPECT_NEAR(length * 10, area, area / 100);
  }
}

}  // namespace
}  // namespace etchwork::library::gosten
