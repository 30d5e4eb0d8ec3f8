/*
 * Drives the routing module through its calls on a grid of cells. The module keeps the state
 * between calls: the pen, the chosen end, the corners of the last path and the marks in the cells.
 * So the order counts: MovePen comes before the lines, which go on from each other's ends,
 * ChooseTarget before FindPath, and NextCorner after a search. Cells are compared as numbers in
 * which each group of bits has its own meaning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kernel/routing_grid.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

// How far a mark is shifted within the cell's byte: a pin as a hole gives 1 << 6 = 64, and copper
// on both layers 3 << 2 = 12.
constexpr int kHoleShift = 6;
constexpr int kMarkShift = 2;
constexpr int kTargetShift = 4;
constexpr int kPin = 1;
constexpr int kTarget = 2;

class RouteModuleTest : public testing::Test {
 protected:
  RouteModuleTest() {
    EXPECT_TRUE(kernel.LoadModule(SystemString::kUtilityModule, kRouteModule));
    EXPECT_TRUE(grid.NewGrid(20, 20));
  }

  // Takes the corners out of the module one by one, so the list is empty afterwards.
  std::vector<Point> Corners() {
    std::vector<Point> corners;
    while (const auto corner = grid.NextCorner()) corners.push_back(*corner);
    return corners;
  }

  TestKernel kernel;
  // Is built from the kernel's binding, so it must be declared after the kernel.
  RoutingGridCalls grid{kernel.binding()};
};

TEST_F(RouteModuleTest, FindsTheCheapestPathAndMarksItsCopper) {
  grid.MarkCell({3, 3}, kHoleShift, kPin);
  grid.MarkCell({10, 8}, kHoleShift, kPin);
  grid.MarkCell({10, 8}, kTargetShift, kTarget);
  EXPECT_EQ(grid.ChooseTarget({3, 3}, CellMark::kBothLayers), (Point{10, 8}));
  // Two paths with one corner are equally short here. The first argument decides between them: 0
  // goes along the row first, 1 along the column.
  ASSERT_TRUE(grid.FindPath(0, 0).found);
  EXPECT_EQ(Corners(), (std::vector<Point>{{10, 3}}));
  ASSERT_TRUE(grid.FindPath(1, 0).found);
  EXPECT_EQ(Corners(), (std::vector<Point>{{3, 8}}));

  grid.MovePen({3, 3});
  EXPECT_FALSE(grid.MarkLine({10, 3}, kMarkShift, 9));
  EXPECT_FALSE(grid.MarkLine({10, 8}, kMarkShift, 10));
  // 9 << 2 = 36. In the corner both lines meet, so the cell has (9 | 10) << 2 = 44. Keeping the
  // bits for after the net takes 32 from each, which leaves the copper: 4 on one layer and 12 on
  // both.
  EXPECT_EQ(grid.GetCell({6, 3}), 36);
  EXPECT_EQ(grid.GetCell({10, 3}), 44);
  grid.KeepCellBits(kAfterNet);
  EXPECT_EQ(grid.GetCell({6, 3}), 4);
  EXPECT_EQ(grid.GetCell({10, 3}), 12);

  // A second line over the same layer meets that copper.
  grid.MovePen({5, 1});
  EXPECT_TRUE(grid.MarkLine({5, 6}, kMarkShift, 1));
  // A cell outside counts as taken by a hole and by copper on both layers: 64 + 12 = 76.
  EXPECT_EQ(grid.GetCell({0, 25}), 76);  // Beyond the frame.
}

TEST_F(RouteModuleTest, AWalledInEndIsMarkedUnreachableAndTheNextOneIsTaken) {
  grid.MarkCell({3, 3}, kHoleShift, kPin);
  for (const Point end : {Point{12, 12}, Point{3, 15}}) {
    grid.MarkCell(end, kHoleShift, kPin);
    grid.MarkCell(end, kTargetShift, kTarget);
  }
  // A ring of holes round (12, 12).
  for (int x = 11; x <= 13; ++x) {
    for (int y = 11; y <= 13; ++y) {
      if (x != 12 || y != 12) grid.MarkCell({x, y}, kHoleShift, kPin);
    }
  }
  // The end at 12,12 is closed in on all sides, so the other one is chosen.
  EXPECT_EQ(grid.ChooseTarget({3, 3}, CellMark::kFirstLayer), (Point{3, 15}));
  EXPECT_TRUE(grid.FindPath(0, 0).found);

  grid.MarkCell({3, 15}, kMarkShift, 1);  // Now copper lies on the way.
  grid.MovePen({1, 9});
  // The line crosses all 20 columns, so on this one layer there is no way round it from row 3 to
  // either end.
  grid.MarkLine({20, 9}, kMarkShift, 1);
  grid.KeepCellBits(kBeforeFirstSearch);
  ASSERT_TRUE(grid.ChooseTarget({3, 3}, CellMark::kFirstLayer));
  const auto search = grid.FindPath(0, 0);
  EXPECT_FALSE(search.found);
  // The bit 16 marks an end as out of reach. With both ends marked no other one is left to try, so
  // the search may not be repeated.
  EXPECT_TRUE(grid.GetCell({3, 15}) & 16);
  EXPECT_TRUE(grid.GetCell({12, 12}) & 16);
  EXPECT_FALSE(search.may_try_again);
  EXPECT_FALSE(grid.ChooseTarget({3, 3}, CellMark::kFirstLayer));

  grid.KeepCellBits(kBeforeFirstSearch);  // Forgets which ends were out of reach.
  EXPECT_EQ(grid.GetCell({3, 15}) & 16, 0);
}

TEST_F(RouteModuleTest, MemoryPathWeavesPastPinsWithinOneCellOfTheLine) {
  for (const Point pin : {Point{3, 5}, Point{9, 5}, Point{9, 4}, Point{15, 5}}) {
    grid.MarkCell(pin, kHoleShift, kPin);
  }
  grid.MovePen({3, 5});
  const MemoryRoute route = grid.FindMemoryPath({15, 5}, 4, 8);
  EXPECT_TRUE(route.found);
  EXPECT_TRUE(route.from_target);
  EXPECT_FALSE(route.on_second_layer);
  // The pin at 9,5 blocks the straight row and 9,4 the row below it, so the path runs along row 6.
  // The corners come from the target's side.
  EXPECT_EQ(Corners(), (std::vector<Point>{{15, 6}, {3, 6}}));

  // Walled in across the band, and not aligned: both fail, and the start turns loose.
  grid.MarkCell({9, 6}, kHoleShift, kPin);
  grid.MovePen({3, 5});
  EXPECT_FALSE(grid.FindMemoryPath({15, 5}, 4, 8).found);
  grid.MovePen({15, 5});
  EXPECT_FALSE(grid.FindMemoryPath({3, 5}, 4, 8).found);  // The target is loose now.
  grid.MovePen({3, 10});
  // The two points share neither row nor column, which this kind of path requires.
  EXPECT_FALSE(grid.FindMemoryPath({4, 12}, 4, 8).found);
  grid.MovePen({3, 10});
  const MemoryRoute column = grid.FindMemoryPath({3, 18}, 4, 8);
  EXPECT_TRUE(column.found);
  // Paths along a column lie on the second layer, those along a row on the first.
  EXPECT_TRUE(column.on_second_layer);
}

TEST_F(RouteModuleTest, OptimisationKeepsTheLayersOfCrossingStretches) {
  for (const Point point : {Point{3, 3}, Point{10, 3}, Point{10, 8}}) {
    grid.MarkCell(point, kHoleShift, 2);
  }
  grid.KeepCellBits(kBeforeLayerMarks);
  grid.MovePen({3, 3});
  EXPECT_FALSE(grid.MarkLine({10, 3}, 0, 1));
  EXPECT_FALSE(grid.MarkLine({10, 8}, 0, 2));
  // Crosses the upright stretch at 10,5 on the other layer, so neither of the two may change its
  // layer.
  grid.MovePen({8, 5});
  EXPECT_FALSE(grid.MarkLine({12, 5}, 0, 1));
  // Each question uses up one recorded stretch, in the order in which they were drawn. The first
  // one crosses nothing and is free to change.
  EXPECT_FALSE(grid.MustKeepLayer({10, 3}));
  EXPECT_TRUE(grid.MustKeepLayer({10, 8}));
  EXPECT_TRUE(grid.MustKeepLayer({12, 5}));
  EXPECT_TRUE(grid.MustKeepLayer({10, 3}));  // No segment is left.

  // A via where two layers meet is needed; where one does, it is not.
  EXPECT_TRUE(grid.NewGrid(20, 20));
  grid.MovePen({2, 2});
  grid.MarkLine({6, 2}, 0, 1);
  grid.MarkLine({6, 6}, 0, 2);
  grid.MovePen({2, 9});
  grid.MarkLine({6, 9}, 0, 4);
  EXPECT_TRUE(grid.IsViaNeeded({6, 2}));
  EXPECT_FALSE(grid.IsViaNeeded({6, 9}));
}

// Does not use the fixture, whose constructor makes a grid. Without one, each cell reads as taken,
// layers must be kept and searches find nothing.
TEST(RouteModuleWithoutGrid, AnswersWithoutAGrid) {
  TestKernel kernel;
  RoutingGridCalls grid{kernel.binding()};
  ASSERT_TRUE(kernel.LoadModule(SystemString::kUtilityModule, kRouteModule));
  grid.MovePen({1, 1});
  grid.MarkLine({5, 1}, 0, 1);
  EXPECT_TRUE(grid.MustKeepLayer({5, 1}));
  EXPECT_EQ(grid.GetCell({1, 1}), 76);
  EXPECT_FALSE(grid.ChooseTarget({1, 1}, CellMark::kBothLayers));
  EXPECT_FALSE(grid.FindPath(0, 0).found);
}

TEST_F(RouteModuleTest, RefusesGridsBeyondItsSizeAndUnknownCodes) {
  // 700 is the greatest size in either direction, and 0 is refused as well.
  EXPECT_TRUE(grid.TestGridSize(700, 700));
  EXPECT_FALSE(grid.TestGridSize(701, 5));
  EXPECT_FALSE(grid.TestGridSize(0, 5));
  EXPECT_FALSE(grid.NewGrid(800, 5));
  // Had the refused call dropped the grid, this cell would read 76.
  EXPECT_EQ(grid.GetCell({20, 20}), 0);  // The old grid stays.
  // A code that the module does not know is answered with a failure.
  EXPECT_FALSE(kernel.binding().Call(Service::kCallModule, 11));
}

}  // namespace
}  // namespace etchwork
