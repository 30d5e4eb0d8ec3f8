// The field and the search on their own, in cells.
#include <gmock/gmock.h>

#include <random>

#include "kernel/plane.h"

#include "router/field/copper.h"
#include "router/search/lee_wave.h"
#include "router/search/shaping.h"
#include "router/search/trace_search.h"
#include "router/tables/spanning_tree.h"

namespace etchwork::router {
namespace {

// The component side prefers horizontal tracks and the solder side vertical ones; a run against
// the preference is limited by the deviation.
constexpr Layer kHor = Layer::kComponent;
constexpr Layer kVer = Layer::kSolder;
constexpr int kThin = 13;

// Rows from the top down, with "#" for a cell of the patch.
std::string Picture(const CellPatch& patch) {
  std::string picture;
  for (int y = patch.box.greatest.y; y >= patch.box.least.y; --y) {
    for (int x = patch.box.least.x; x <= patch.box.greatest.x; ++x) {
      // A patch keeps one interval of x for each row, so a row cannot have a hole in it.
      picture += x >= patch.Row(y).least && x <= patch.Row(y).greatest ? '#' : '.';
    }
    picture += ' ';
  }
  return picture;
}

std::string Text(const FoundTrace& trace) {
  std::string text;
  for (const FoundPoint& point : trace) {
    text += std::to_string(point.cell.x) + "," + std::to_string(point.cell.y);
    // The letter is the layer on which the trace leaves the point, and the star marks a via there.
    // In "10,10v 10,20h* 30,20h " the first leg is vertical on the solder side and the second is
    // on the component side.
    text += std::string(point.layer == kHor ? "h" : "v") + (point.via ? "* " : " ");
  }
  return text;
}

TEST(RouterField, ABandHasTheShapeOfItsLeg) {
  EXPECT_EQ(Picture(SegmentBand({{0, 0}, {50, 0}}, 15)), "### ");
  // One mil more than above also takes the cells directly beside the leg, but not those at its
  // outer corners.
  EXPECT_EQ(Picture(SegmentBand({{0, 0}, {50, 0}}, 16)), ".###. ##### .###. ");
  // From a single point, 66 takes cells up to 50 mils away and leaves those at 55.9, which gives
  // the diamond. At 62 the reach includes the diagonal neighbours at 35.4 but not the cells at 50.
  EXPECT_EQ(Picture(SegmentBand({{0, 0}, {0, 0}}, 66)), "..#.. .###. ##### .###. ..#.. ");
  EXPECT_EQ(Picture(SegmentBand({{0, 0}, {0, 0}}, 62)), "### ### ### ");
  EXPECT_EQ(Picture(SegmentBand({{0, 0}, {50, 50}}, 15)), "..# .#. #.. ");
  // The wide band also takes the cells beside a diagonal, 17.7 mils from its centre line.
  EXPECT_EQ(Picture(SegmentBand({{0, 50}, {50, 0}}, 15, Band::kWide)), "##. ### .## ");
  // A leg 1 mil above its row is only 24 mils from the next one, so it takes both rows.
  EXPECT_EQ(Picture(SegmentBand({{0, 1}, {49, 1}}, 15)), "### ### ");
  EXPECT_EQ(Picture(SegmentBand({{1, 0}, {75, 74}}, 15)), "..## .### #### ###. ");
}

TEST(RouterField, LiftingANetLeavesWhatOthersHold) {
  Tables tables;
  // The pad reaches 35 mils from its centre in each direction and is used for the net and for both
  // foreign pads.
  const PadShape& shape = tables.shapes.emplace_back(PadShape{{Box{}.Grown(35), kHor}});
  NetRecord& net = tables.nets[NetId(1)];
  net.nodes.push_back({.pad = {&shape, {{0, 0}}}});
  tables.loose.pads = {{&shape, {{100, 0}}}, {&shape, {{-90, 0}}}};
  tables.loose.branches.push_back({{{{0, 50}, kHor, kThin}, {{0, 100}, kHor, kThin}}});
  RoutingField field;
  InitPads(field, tables);
  InitTraces(field, tables);
  // A segment of no length asks about a single spot.
  const auto is_blocked = [&](Point at) { return field.SegmentBlocked({at, at}, kHor, kThin); };

  {
    // The net is lifted only while this object lives; the check after the block sees the field
    // once it is gone.
    LiftedNet lifted(field, net);
    lifted.ClearNetPads();
    // Shared, and 15 mils from the other pad: too near for a track, but not for its band.
    EXPECT_FALSE(field.ReadCell(CellOf(Point{50, 0}), kHor) & kObstacleBit);
    EXPECT_TRUE(is_blocked({50, 0}));
    EXPECT_FALSE(field.SegmentBlocked({{25, 0}, {25, 0}}, kHor, 16));
    EXPECT_TRUE(is_blocked({-50, 0}));  // Only 5 mils.
    EXPECT_TRUE(is_blocked({0, 50}));
    // This spot is inside the net's own pad, and a via is refused there even while the pad is
    // lifted.
    EXPECT_FALSE(field.ViaFitsAt({0, -25}));
  }
  EXPECT_TRUE(is_blocked({50, 0}));
}

TEST(RouterTree, AgreesWithTryingEveryPair) {
  // The seed is fixed, so each run sees the same nodes. Forty nodes on 64 places give many equal
  // distances, which puts the choice between ties to the test.
  std::mt19937 random(1);
  std::vector<NodeRecord> nodes(40);
  for (NodeRecord& node : nodes)
    node.pad.place.origin = Point{int(random() % 8), int(random() % 8)} * 100;
  BuildSpanningTree(nodes);

  std::vector<bool> in_tree(nodes.size());
  in_tree[0] = true;
  for (std::size_t count = 1; count < nodes.size(); ++count) {
    // Tuples compare by distance, then parent, then node, so the lowest numbers win a tie. The
    // start value is above the largest possible distance, 7 * 50 + 7 * 25 = 525.
    std::tuple best(32000, 0, 0);
    for (int parent = 0; parent < std::ssize(nodes); ++parent) {
      for (int node = 0; node < std::ssize(nodes); ++node) {
        const Point way = nodes[parent].At() - nodes[node].At();
        if (!in_tree[parent] || in_tree[node]) continue;
        // A horizontal way counts twice as much as a vertical one: 100 mils across cost 50, 100
        // mils up cost 25.
        best = std::min(best, {std::abs(way.x) / 2 + std::abs(way.y) / 4, parent, node});
      }
    }
    const auto [distance, parent, node] = best;
    // A wrong parent ends the test, because later steps build on the tree so far.
    ASSERT_EQ(nodes[node].parent, parent);
    in_tree[node] = true;
  }
}

class RouterSearch : public testing::Test {
 protected:
  void Block(Point from, Point to, Layer layer) {
    // At 13 mils the band covers just the cells on the line, so a test can block exact cells.
    field_.SetObstacle(SegmentBand({CoordOf(from), CoordOf(to)}, kThin), layer);
  }

  static NetRecord NetOf(Point source, Point target, std::optional<Layer> only_layer) {
    // The two nodes are in different groups, so they count as not yet joined.
    return {.nodes = {{.pad = {.place = {CoordOf(source)}}, .only_layer = only_layer, .group = 1},
                      {.pad = {.place = {CoordOf(target)}}, .only_layer = only_layer, .group = 2}}};
  }

  std::string Search(const NetRecord& net, const RouteParameters& parameters, int width = kThin) {
    LeeWave wave(field_, net, 1, width);
    // A search without a result becomes an empty trace and thus an empty text.
    return Text(TraceSearch(field_, wave.ExpandWave(), parameters).value_or(FoundTrace{}));
  }

  std::string Smoothed(const FoundTrace& trace, bool squeeze = false) {
    return Text(SmoothOutTrace(trace, room_, squeeze));
  }

  RoutingField field_;
  // Built from the field above, so it must stay declared after it. Obstacles that a test adds
  // later still count.
  TrackRoom room_{field_, kThin};
};

TEST_F(RouterSearch, FollowsTheLayersDirectionsWithinTheDeviation) {
  EXPECT_EQ(Search(NetOf({10, 10}, {10, 20}, {}), {}), "10,10v 10,20v ");
  EXPECT_EQ(Search(NetOf({10, 10}, {30, 20}, {}), {}), "10,10v 10,20h* 30,20h ");

  field_.SetObstacle({Box{{0, 0}, {60, 60}}}, kVer);
  // The run climbs 10 rows on the layer for horizontal tracks, with the other layer blocked. A
  // deviation of 9 allows it and 8 does not.
  EXPECT_EQ(Search(NetOf({10, 10}, {10, 20}, kHor), {.deviation = 9}), "10,10h 10,20h ");
  EXPECT_EQ(Search(NetOf({10, 10}, {10, 20}, kHor), {.deviation = 8}), "");
}

TEST_F(RouterSearch, AWideTrackNeedsAWiderGap) {
  for (const Layer layer : {kHor, kVer}) {
    Block({0, 20}, {20, 20}, layer);
    Block({20, 0}, {20, 9}, layer);
    // The wall leaves rows 10 and 11 open. A 16-mil track also needs the rows beside its own, and
    // these are blocked at 9 and 12.
    Block({20, 12}, {20, 20}, layer);
  }
  EXPECT_EQ(Search(NetOf({10, 10}, {30, 10}, {}), {}, 15), "10,10h 30,10h ");
  EXPECT_EQ(Search(NetOf({10, 10}, {30, 10}, {}), {}, 16), "");

  // Nor may it start with its back against an obstacle.
  EXPECT_EQ(Search(NetOf({19, 5}, {10, 5}, {}), {}, 16), "");
}

// The shortest way to the first target turns in a cell beside the diagonal, 17.7 mils from its
// centre line; the way to the second was clear all along.
TEST_F(RouterSearch, AWaveDoesNotTurnBesideAnotherNetsDiagonal) {
  Tables tables;
  const Segment diagonal{CoordOf(Point{10, 10}), CoordOf(Point{14, 14})};
  tables.loose.branches.push_back({{{diagonal.from, kHor, kThin}, {diagonal.to, kHor, kThin}}});
  InitTraces(field_, tables);
  Block({14, 6}, {14, 11}, kHor);
  Block({15, 6}, {15, 11}, kHor);

  for (const Point target : {Point{12, 10}, Point{17, 9}}) {
    // Holding the net to one layer rules out an escape by a via.
    LeeWave wave(field_, NetOf({14, 12}, target, kHor), 1, kThin);
    const auto found = TraceSearch(field_, wave.ExpandWave(), {});
    ASSERT_TRUE(found);
    const FoundTrace trace = SmoothOutTrace(*found, room_, false);
    for (std::size_t leg = 1; leg < trace.size(); ++leg) {
      const Segment line{CoordOf(trace[leg - 1].cell), CoordOf(trace[leg].cell)};
      EXPECT_GE(Distance(line, diagonal), kCellPitch) << Text(trace);
    }
  }
}

TEST_F(RouterSearch, StraightensAJogUnlessSomethingIsInTheWay) {
  const FoundTrace jog{{{10, 10}, kHor}, {{20, 10}, kHor}, {{20, 14}, kHor}, {{30, 14}, kHor}};
  // The jog moves to the start of the trace, which saves a corner. The new long leg runs along row
  // 14, so the cell blocked below is enough to keep the old shape.
  EXPECT_EQ(Text(CompressPath(jog, room_)), "10,10h 10,14h 30,14h ");

  Block({15, 14}, {15, 14}, kHor);
  EXPECT_EQ(Text(CompressPath(jog, room_)), Text(jog));
}

TEST_F(RouterSearch, CutsACornerFromWhereTheCutBeforeEnded) {
  // The first cut ends at 13,13 and the next one goes from there to 15,15. Together they form one
  // diagonal.
  EXPECT_EQ(Smoothed({{{10, 10}, kHor}, {{13, 10}, kHor}, {{13, 15}, kHor}, {{30, 15}, kHor}}),
            "10,10h 15,15h 30,15h ");
}

TEST_F(RouterSearch, CancelsCloseViasOnlyWhereTheLegIsFree) {
  const FoundTrace dip{
      {{10, 10}, kHor}, {{20, 10}, kVer, true}, {{23, 13}, kHor, true}, {{40, 13}, kHor}};
  EXPECT_EQ(Smoothed(dip), "10,10h 20,10h 23,13h 40,13h ");

  // The blocked cells lie on either side of the leg from 20,10 to 23,13, and none of them is on
  // it. Their line crosses the leg between cells, and that must keep the vias.
  Block({21, 12}, {22, 11}, kHor);
  EXPECT_EQ(Smoothed(dip), Text(dip));
}

TEST_F(RouterSearch, AShortEndLegOnAThroughPadLosesItsVia) {
  const FoundTrace trace{{{10, 10}, kVer}, {{10, 13}, kHor, true}, {{30, 13}, kHor}};
  EXPECT_EQ(Smoothed(trace), Text(trace));

  // The wave is not used by name, but it marks the net's pads in the field while it lives. With
  // the pad at 10,10 known, the end leg can change layer and its via goes.
  const LeeWave marks(field_, NetOf({10, 10}, {30, 13}, {}), 1, kThin);
  EXPECT_EQ(Smoothed(trace), "10,10h 13,13h 30,13h ");
}

TEST_F(RouterSearch, SqueezesAgainstANeighbourOnlyIfAllThatResultsIsFree) {
  Block({15, 12}, {25, 12}, kHor);
  const FoundTrace straight{{{10, 10}, kHor}, {{40, 10}, kHor}};
  EXPECT_EQ(Smoothed(straight), Text(straight));
  // The track moves up to row 11, next to the obstacle in row 12, and comes back to its own end.
  EXPECT_EQ(Smoothed(straight, true), "10,10h 14,10h 15,11h 39,11h 40,10h ");

  // One cell taken at the far end drops the whole squeeze; no part of the run stays shifted.
  Block({40, 11}, {40, 11}, kHor);
  EXPECT_EQ(Smoothed(straight, true), Text(straight));
}

}  // namespace
}  // namespace etchwork::router
