/*
 * Checks the placement rules without a running placer: rounding and filling of grids, the choice
 * of a group by name, orientation codes, merging of regions and the byte layout of the files. Most
 * tests put a table of inputs through one function. The file tests pack a setup, look at fixed
 * offsets, and then damage the bytes to see them refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "placement/automatic/region.h"
#include "placement/interactive/auto_grid.h"
#include "placement/interactive/prefixes.h"
#include "placement/placer_files.h"
#include "platform/packing.h"

namespace etchwork::placement {
namespace {

using testing::ElementsAre;

TEST(Grid, RoundsLinesUpAndCornersOutward) {
  // 130 goes up to 200 and meets the line that is already there, and the list holds 200 once.
  EXPECT_THAT(RoundLineList({-150, -100, 130, 200}, 100), ElementsAre(-100, 0, 200));
  // Outward means away from zero: -31 becomes -50 and not -25.
  EXPECT_EQ(SnapToRaster({-31, 26}, 25), (Point{-50, 50}));
  // 150 is as far from 100 as from 200, and the lower node wins.
  EXPECT_EQ(NearestNode({100, 200}, 150), 100);
  EXPECT_EQ(NearestNode({100, 200}, 151), 200);
  EXPECT_EQ(EvenLines(0, 100).back(), 15800);
}

TEST(AutoGrid, FillsTheBoardOrRefuses) {
  const auto count = [](int columns) {
    return AutoGridAxis{.arrangement = columns, .arrangement_as_setup = true};
  };
  const auto gap = [](int mils) {
    return AutoGridAxis{.arrangement = mils, .by_clearance = true, .arrangement_as_setup = true};
  };
  // Lines are laid out about 0 for a part 900 wide on a length of 10000. Four columns are 2500
  // apart with 0 between two of them, so a part starts at 1250 - 450 = 800, which lies on the
  // lines through -1700. A gap of 100 gives steps of 1000 and a start at 50, on the lines through
  // -950. Gaps of -900 and -1000 leave a step of zero or less, and 9101 needs 10001.
  const std::pair<AutoGridAxis, std::variant<LineList, GridRefusal>> cases[] = {
      {{}, EvenLines(-450, 1111)},
      {{.origin = 7, .origin_as_setup = true}, EvenLines(7, 1111)},
      {count(4), EvenLines(-1700, 2500)},
      {gap(100), EvenLines(-950, 1000)},
      {count(11), GridRefusal::kTooMany},
      {count(0), GridRefusal::kTooMany},
      {gap(-900), GridRefusal::kTooMany},
      {gap(-1000), GridRefusal::kTooMany},
      {gap(9101), GridRefusal::kComponentTooBig},
  };
  for (const auto& [settings, expected] : cases) {
    EXPECT_EQ(AutoGridLines(settings, {10000, 900, 100}), expected) << settings.arrangement;
  }
  EXPECT_EQ(std::get<GridRefusal>(AutoGridLines({}, {1000, 900, 100})),
            GridRefusal::kComponentTooBig);
}

TEST(Prefixes, NamesGoBeforeStemsAndLongStemsBeforeShort) {
  PlacerSetup setup;
  setup.grid_prefixes = {{{"U1"}, {"R1*", "C*"}, {"R*", "U1", "C*"}, {"R12"}}};

  // R10 fits both "R1*" and "R*", and the longer stem wins. The two functions differ in two ways.
  // For GroupOfName a stem needs at least one more character, so R1 falls to "R*" and R to
  // nothing, while GridOfName takes them. For U1, listed in full twice, GroupOfName gives the
  // later group and GridOfName the earlier. The empty name gets grid 0 by hand.
  const std::tuple<const char*, std::optional<int>, int> cases[] = {
      {"R10", 1, 1}, {"R2", 2, 2}, {"R12", 3, 3},          {"R1", 2, 1},
      {"C1", 1, 1},  {"U1", 2, 0}, {"R", std::nullopt, 2}, {"", std::nullopt, 0},
  };
  for (const auto& [name, automatic, by_hand] : cases) {
    EXPECT_EQ(GroupOfName(setup.grid_prefixes, name), automatic) << name;
    EXPECT_EQ(GridOfName(setup, name), by_hand) << name;
  }
}

TEST(Prefixes, OrientationBringsTheFirstPinToItsSide) {
  // Indexed by group: with the first pin on the left, the body runs to the right, which is {1, 0}.
  constexpr Point kBodyDirection[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (const bool mirrored : {false, true}) {
    for (const Point drawn : kBodyDirection) {
      const Point far_end = Placement{.mirrored = mirrored}.PlaceVector(drawn * 90);
      // The first pin is at the origin. Drawn to the right, the body is the box from {-10, -10} to
      // {100, 10}, and the side on which it reaches further tells the direction.
      const Box body = Box::Spanning({}, far_end).Grown(10);
      const auto code = [&](OrientationGroup group) {
        return static_cast<int>(OrientationCode(body, mirrored, group));
      };

      for (const auto group : {kFirstPinLeft, kFirstPinDown, kFirstPinRight, kFirstPinUp}) {
        const Placement placed{.rotation = code(group), .mirrored = mirrored};
        EXPECT_LT(placed.rotation, 4);
        EXPECT_EQ(placed.PlaceVector(drawn), kBodyDirection[group]);
      }
      // A body that already lies along the axis of the group gets 4, and one that lies across it
      // gets 5.
      EXPECT_EQ(code(kHorizontalGroup), drawn.y == 0 ? 4 : 5);
      EXPECT_EQ(code(kVerticalGroup), drawn.y == 0 ? 5 : 4);
      EXPECT_EQ(code(kAnyGroup), 6);
    }
  }
}

// No two of the random edges coincide, so no point may be held twice.
TEST(Region, MergingKeepsTheAreaAndRemovesOverlaps) {
  // The fixed seed makes a failing round come back on the next run.
  std::mt19937 random(1);
  for (int round = 0; round < 60; ++round) {
    std::vector<int> xs{0, 3, 6, 9, 12, 15, 18, 21, 24, 27};
    std::vector<int> ys = xs;
    std::ranges::shuffle(xs, random);
    std::ranges::shuffle(ys, random);

    Region given;
    // Each coordinate is used once, in pairs, which gives five boxes a round.
    for (std::size_t edge = 0; edge < xs.size(); edge += 2) {
      given.push_back(Box::Spanning({xs[edge], ys[edge]}, {xs[edge + 1], ys[edge + 1]}));
    }
    const Region merged = MergeRegions(given);
    // One number stands for a point, x = cell % 28 and y = cell / 28, and the 784 points cover
    // every coordinate from 0 to 27.
    for (int cell = 0; cell < 28 * 28; ++cell) {
      const auto holds = [cell](const Box& box) { return box.Contains({cell % 28, cell / 28}); };
      // A point on an edge that two merged boxes share must also count once.
      ASSERT_EQ(std::ranges::count_if(merged, holds), std::ranges::any_of(given, holds) ? 1 : 0);
    }
  }
}

TEST(SetupFile, HasEachFieldInItsPlace) {
  PlacerSetup setup = DefaultSetup();
  setup.grids[1].rotation_enabled = false;
  setup.clearance = {11, 12};
  setup.grid_prefixes[1][2] = "ABCDEFGH";
  setup.orientation_prefixes[kAnyGroup][5] = "Q*";
  setup.zones = {{{-1, -2}, {3, 4}}};
  setup.auto_grids[3].axes[kY] = {21, 0, 23, true, true, true};
  setup.auto_grids[3].symbol_name = "DIP14";

  const std::string bytes = PackSetup(setup);
  ASSERT_EQ(bytes.size(), 6406U);
  // Offset and expected word. A line list takes 640 bytes, its count and room for 319 lines, so
  // the second count is at 640.
  const std::pair<int, int> words[] = {
      {0, 54},    {2, -16000}, {108, 15800}, {640, 27},  {2560, 160}, {3200, 54},  {5120, 1},
      {5124, 0},  {5126, 25},  {5136, 11},   {5138, 12}, {5140, 1},   {5144, 200}, {5752, 1},
      {5756, -2}, {5758, 3},   {6266, 600},  {6373, 21}, {6375, 1},   {6381, 23},
  };
  for (const auto& [offset, value] : words) EXPECT_EQ(UnpackWord(bytes, offset), value) << offset;
  EXPECT_STREQ(&bytes[5230], "ABCDEFGH");
  EXPECT_STREQ(&bytes[5743], "Q*");
  // 0x2A has three bits set, as many as the axis has true flags.
  EXPECT_EQ(bytes[6383], 0x2A);
  EXPECT_STREQ(&bytes[6395], "DIP14");
  EXPECT_EQ(UnpackSetup(bytes), setup);

  // The word at 6375 is written as 1, but a 0 there has to read back as the same setup.
  EXPECT_EQ(UnpackSetup(std::string(bytes).replace(6375, 2, PackWord(0))), setup);
  DefaultAutoGrids(setup);
  // A file may end at 6266, before the automatic grids, and these then get their defaults.
  EXPECT_EQ(UnpackSetup(bytes.substr(0, 6266)), setup);
}

TEST(SetupFile, IsRefusedWhenUnsound) {
  const std::string good = PackSetup(DefaultSetup());
  EXPECT_FALSE(UnpackSetup(good + '\0'));
  EXPECT_FALSE(UnpackSetup(good.substr(1)));

  // The numbers are just out of range, such as 320 lines or 65 zones. The two names fill their
  // fields of 9 and 11 bytes and leave no room for the closing zero.
  const std::pair<int, std::string> damages[] = {
      {0, PackWord(320)},  {4480, PackWord(-1)}, {5122, PackWord(0)}, {5134, PackWord(101)},
      {5140, PackWord(4)}, {5752, PackWord(65)}, {5158, "123456789"}, {6279, "12345678901"},
  };
  for (const auto& [offset, bytes] : damages) {
    EXPECT_FALSE(UnpackSetup(std::string(good).replace(offset, bytes.size(), bytes))) << offset;
  }

  const std::string hand_over = PackHandOver({});
  // The undamaged bytes have to pass first, or the refusals below would prove nothing.
  EXPECT_TRUE(UnpackHandOver(hand_over));
  for (const int offset : {20002, 20516, 25638, 25656}) {
    EXPECT_FALSE(UnpackHandOver(std::string(hand_over).replace(offset, 2, PackWord(-1)))) << offset;
  }
}

}  // namespace
}  // namespace etchwork::placement
