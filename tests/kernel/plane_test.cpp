/*
 * Checks the geometry of segments, boxes and arcs on integer points. The box test is compared with
 * a brute-force sampling of all segments on a small grid, while distances, nearest points and arc
 * extents are compared with tables of worked cases. Segments and boxes shrunk to a point are among
 * the inputs, since they have no length to divide by.
 */
#include "kernel/plane.h"

#include <gtest/gtest.h>

#include <vector>

namespace etchwork {
namespace {

// Gives every ordered pair of grid points, so both directions and segments of no length are
// included: side 5 makes 25 * 25 = 625. Index 7 stands for the point (2, 1).
std::vector<Segment> SegmentsOnGrid(int side) {
  std::vector<Segment> segments;
  for (int from = 0; from < side * side; ++from) {
    for (int to = 0; to < side * side; ++to) {
      segments.push_back({{from % side, from / side}, {to % side, to / side}});
    }
  }
  return segments;
}

// Between grid points at most four apart, a segment enters and leaves a box at twelfths of its way.
bool MeetsBySampling(const Segment& segment, const Box& box) {
  // 12 is the least common multiple of 1, 2, 3 and 4, the distances that a segment can span along
  // an axis.
  constexpr int kSteps = 12;
  // The box is enlarged instead of dividing the points, which keeps the sum in whole numbers. From
  // (0, 0) to (4, 3), step 3 gives (12, 9), which is (1, 0.75) twelve times over.
  const Box enlarged{box.least * kSteps, box.greatest * kSteps};
  for (int step = 0; step <= kSteps; ++step) {
    if (enlarged.Contains(segment.from * (kSteps - step) + segment.to * step)) return true;
  }
  return false;
}

TEST(Plane, SegmentAgainstBoxAgreesWithSampling) {
  for (const Box& box : {Box{{1, 1}, {2, 3}}, Box{{2, 2}, {2, 2}}, Box{{1, 2}, {3, 2}}}) {
    for (const Segment& segment : SegmentsOnGrid(5)) {
      ASSERT_EQ(SegmentMeetsBox(segment, box), MeetsBySampling(segment, box));
    }
  }
}

TEST(Plane, DistanceBetweenSegments) {
  // In the last case (-3, 4) lies |3 * -3 - 4 * 4| / 5 = 5 from the long line, whose squared
  // length does not fit 32 bits.
  const struct {
    Segment a, b;
    double distance;
  } cases[] = {
      {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, 0},  // Crossing.
      {{{0, 0}, {10, 0}}, {{5, 0}, {5, 7}}, 0},     // Touching.
      {{{0, 0}, {10, 0}}, {{13, 0}, {20, 0}}, 3},   // On one line.
      {{{0, 0}, {10, 0}}, {{2, 4}, {30, 4}}, 4},    // Parallel.
      {{{0, 0}, {0, 0}}, {{3, 4}, {3, 4}}, 5},      // Points.
      {{{-32000, -24000}, {32000, 24000}}, {{-3, 4}, {-32000, 32000}}, 5},
  };
  for (const auto& [a, b, distance] : cases) {
    EXPECT_DOUBLE_EQ(Distance(a, b), distance);
    EXPECT_DOUBLE_EQ(Distance(b, a), distance);
  }
}

TEST(Plane, NearestPointStaysOnTheSegment) {
  const Segment segment{{0, 0}, {100, 100}};
  // The foot of the perpendicular is kept between the ends: (100, 0) falls halfway, (-9, 0) before
  // the start and (300, 0) at one and a half lengths.
  EXPECT_EQ(NearestPoint(segment, {100, 0}), (Point{50, 50}));
  EXPECT_EQ(NearestPoint(segment, {-9, 0}), segment.from);
  EXPECT_EQ(NearestPoint(segment, {300, 0}), segment.to);
  EXPECT_EQ(NearestPoint(Segment{{4, 4}, {4, 4}}, {9, 9}), (Point{4, 4}));
}

TEST(Plane, ArcExtentTakesInTheAxesPassed) {
  // Angles count quarter degrees, so 240 is 60 degrees and 100 * sin 60 rounds to 87. A negative
  // sweep runs clockwise, a negative radius counts by its size, and a sweep beyond 1440 takes in
  // the whole circle.
  const struct {
    Arc arc;
    Box extent;
  } cases[] = {
      {{{0, 0}, 100, 240, 240}, {{-50, 87}, {50, 100}}},
      {{{0, 0}, 100, 480, -240}, {{-50, 87}, {50, 100}}},
      {{{0, 0}, -100, -120, 240}, {{87, -50}, {100, 50}}},
      {{{5, 5}, 100, 7, -3000}, {{-95, -95}, {105, 105}}},
      {{{0, 0}, 100, 360, 0}, {{0, 100}, {0, 100}}},
  };
  for (const auto& [arc, extent] : cases) EXPECT_EQ(ArcExtent(arc), extent) << arc.start;
}

}  // namespace
}  // namespace etchwork
