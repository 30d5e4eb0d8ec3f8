/*
 * Plays scripts of picks and typed answers, then judges the drill drawings that they leave on
 * disk. The journeys share a way through the menus, kToDrawings, and the files are read back as
 * strokes or as exposed film. Expected places follow from the board of DrillJourney: they count
 * from the lower left corner of its outline, unless other artwork reaches further, and 1000 mils
 * are 1016 plotter units. The last test calls LayOutDrillTable directly, without a journey.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plotting/drill/drill_journey.h"
#include "plotting/drill/pen_reader.h"
#include "plotting/drill_plots/drill_table.h"
#include "support/gerber_reader.h"

namespace etchwork::plotting {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// From UMBRAXI's menu to ORMIDAKE's, with a sheet.
const std::string kToDrawings = R"(
  pick 19 10
  field 1
  field 1
  expect "Plotter size not defined"
  pick 35 11
  pick 35 1
)";
// The line break at the start of kToDrawings ends the first pick. This constant has to stay below
// kToDrawings, because globals of one file are initialised in the order in which they stand.
const std::string kFromPostprocessing = "pick 49 12" + kToDrawings;

// Centre and radius of each stroke that goes round, in plotter units.
std::vector<std::tuple<int, int, int>> Circles(const std::string& plot) {
  std::vector<std::tuple<int, int, int>> circles;
  for (const auto& [pen, box, segments] : ReadStrokes(plot)) {
    // Straight lines and marks have few segments, so twelve or more are taken for a circle. The
    // height is halved upwards: 59 units give a radius of 30.
    if (segments >= 12)
      circles.emplace_back(box.Centre().x, box.Centre().y, (box.Height() + 1) / 2);
  }
  return circles;
}

auto Circle(int x, int y, int radius) {
  // Allows one unit either way, for the rounding of mils to plotter units.
  const auto near = [](int value) {
    return testing::AllOf(testing::Ge(value - 1), testing::Le(value + 1));
  };
  return testing::FieldsAre(near(x), near(y), near(radius));
}

TEST(DrillDrawings, MarkCornersAndHoles) {
  DrillJourney journey;
  // Read before the script runs. The last check wants the current silk width to equal this default
  // once the program has been left.
  const int silk_width = journey.kernel().GetParameter(kParamTextSilkDefaults.default_silk_width);
  ASSERT_TRUE(journey.Play(kFromPostprocessing + R"(
    pick 30 10
    pick 31 3
    expect "@PT0.LAY not found "
    expect "Files created: 71"
    pick 22 1
    pick 31 1
    pick 30 1
    expect program UMBRAXI
  )"));

  const std::string plot = journey.Read("C:\\DATA\\DEMO--71.TPL");
  // The via at (1000, 200) is 1500 and 500 mils from the outline's corner, hence 1524 and 508
  // units. It comes before the pad, whose hole is larger. Each hole is marked by two circles.
  EXPECT_THAT(Circles(plot), ElementsAre(Circle(1524, 508, 30), Circle(1524, 508, 25),
                                         Circle(508, 508, 30), Circle(508, 508, 25)));
  int corner_marks = 0;
  for (const auto& [pen, box, segments] : ReadStrokes(plot)) {
    // A mark is one straight line of 200 mils, or 203 units. As one side of its box is zero, the
    // sum of both sides gives the length for level and upright lines alike. Two lines at each of
    // four corners make eight.
    corner_marks += segments == 1 && box.Width() + box.Height() == 203;
  }
  EXPECT_EQ(corner_marks, 8);
  ExpectReadableByHp2xx(journey.LinuxPath("C:\\DATA\\DEMO--71.TPL"));
  EXPECT_FALSE(journey.kernel().FindSlot(kToolSlot));
  EXPECT_EQ(journey.kernel().GetParameter(kParamTextSilkDefaults.silk_width), silk_width);
}

TEST(DrillDrawings, ScaleThePanelAndTheTemplate) {
  DrillJourney journey;
  journey.kernel().CreateSymbol("@DIM", kDimensionSymbol);
  // The line reaches from 500 mils below the board to 1000 above it. This moves the lower edge of
  // the drawing and makes it 2500 mils high.
  journey.kernel().AddSymbolElement(
      kDimensionSymbol, SymbolElement::MakeLine({0, -800}, {0, 1700}, Layer::kComponentPrint, 0));
  journey.Write("C:\\@PT0.LAY", "MARK75\nN RING\nE 29 0 0 50 0 0 0 0 0 1 0\nEND\n");
  // This layout has a name but no content. The script expects a message about it and then goes on
  // to make the drawings.
  journey.Write("C:\\@TO1.LAY", "RING\n");
  ASSERT_TRUE(journey.Play(R"(
    pick 49 12
    pick 15 12
    pick 17 15
    type "2"
    pick 17 5
    type ".5"
    pick 16 8
    type "1"
  )" + kToDrawings + R"(
    pick 30 10
    pick 31 8
    type "9"
    type "2"
    pick 31 16
    type "60"
    expect "Out of Range !!"
    pick 31 14
    type "1"
    pick 31 3
    expect "@TO1.LAY incorrect file format"
    pick 22 1
    pick 31 1
    pick 30 6
    pick 33 3
    expect "Reference point"
    pick 22 1
  )"));

  // At scale 2 the via's x is 2 * 1500 mils, or 3048 units. Its y counts from the foot of the
  // added line: 2 * (200 + 800) mils, or 2032. The second board is one width and the half-inch gap
  // further on, 2 * 2500 mils, or 5080 units.
  EXPECT_THAT(Circles(journey.Read("C:\\DATA\\DEMO--71.TPL")),
              IsSupersetOf({Circle(3048, 2032, 102), Circle(3048 + 5080, 2032, 102)}));
  const std::string drill_template = journey.Read("C:\\DATA\\DEMO--81.TPL");
  EXPECT_EQ(Circles(drill_template).size(), 4U);
  EXPECT_THAT(Circles(drill_template), Contains(Circle(3048, 2032, 51)));
  // The height is the added line's 2500 mils at scale 2, which is 5080 units.
  EXPECT_EQ(BoxOfPen(drill_template, 1), (Box{{0, 0}, {6096, 5080}}));
}

TEST(DrillDrawings, GoOnFilmInContinuationFiles) {
  DrillJourney journey;
  ASSERT_TRUE(journey.Play(kFromPostprocessing + R"(
    pick 40 17
    pick 40 13
    type ".01"
    pick 41 13
    type "AB"
    expect "AB----x1"
    pick 30 10
    pick 31 8
    expect "Only 1:1 for photoplotter"
    pick 41 11
    type "1"
    pick 31 3
    expect "Limit 1kb reached"
    pick 22 1
    expect "Files created: 72"
    pick 22 1
  )"));
  // The second file carries on where the first reached its limit, so the two are joined before
  // they are read as a single film.
  const gerber::Film film = gerber::ReadFilm(journey.Read("C:\\DATA\\AB----71.GBR") +
                                             journey.Read("C:\\DATA\\AB----72.GBR"));
  EXPECT_THAT(film.complaints, IsEmpty());
  // The pad's hole is at (500, 500) in mils. The film is exposed 34 mils from its centre, but
  // neither 37 mils away nor in the centre itself, which pins down both the circle and the width
  // of its line.
  EXPECT_TRUE(film.IsExposedAt(534, 500));
  EXPECT_FALSE(film.IsExposedAt(537, 500));
  EXPECT_FALSE(film.IsExposedAt(500, 500));
}

TEST(DrillDrawings, KeepTheToolsWhenCancelled) {
  DrillJourney journey;
  // After F10 the plotter size has to be chosen again before a drawing can be made, as the
  // expected message shows.
  ASSERT_TRUE(journey.Play(kFromPostprocessing + R"(
    pick 30 8
    type ""
    interrupt F10 400
    pick 32 2
    expect "Plotter size not defined"
    pick 35 11
    pick 35 1
    pick 30 8
    type "N"
    pick 32 2
    pick 21 2
    expect "Files created: 91"
  )"));
  EXPECT_TRUE(journey.kernel().FindSymbol("@TO2"));
  ExpectReadableByHp2xx(journey.LinuxPath("C:\\DATA\\DEMO--91.TPL"));
}

TEST(DrillTable, ListsEveryToolForTheWholePanel) {
  // Patch 0 gets ten tools with two holes each, patch 3 one tool with one hole. Two steps double
  // these counts: 4 for each tool of patch 0, 40 for that patch, and 42 holes in all.
  TableContents contents{.patches = {{0}, {3, {{3, 125, 10, {{}}}}}},
                         .steps = {true, 2, 1, {0.5, 0}},
                         .line_size = {1000, 60},
                         .board_name = "DEMO",
                         .board_size = {2, 1}};
  // The diameters run from 30 to 39 mils. After T08 with .037 comes a STOP and the numbers begin
  // again, so the tenth tool, .039, is listed as T02.
  for (int tool = 0; tool < 10; ++tool)
    contents.patches[0].tools.push_back({0, 30 + tool, tool, {{}, {}}});

  const DrillTable table = LayOutDrillTable(contents);
  std::vector<std::string> texts;
  for (const DrillTable::Text& text : table.texts) {
    texts.push_back(text.text);
    // A text is placed by its corner. Taking one line size off the table leaves the area in which
    // a whole line still fits.
    EXPECT_TRUE((Box{{}, table.size - Point{1000, 60}}).Contains(text.at)) << text.text;
  }
  EXPECT_THAT(texts, IsSupersetOf({"    T08   .037      4", "    STOP", "    T02   .039      4",
                                   "    Total:         40", "PATCH: 3", "    T01   .125      2",
                                   "NUMBER OF HOLES       42", "PANEL SIZE X*Yinch     7* 3",
                                   "DISTANCE (inch) H:    .5"}));
  EXPECT_EQ(table.size, (Point{2 * 1400, 11 * 180 + 12 * 60 + 1040 + 760}));
  // The 11 here and in the height above is the ten tools of patch 0 and the one of patch 3.
  EXPECT_EQ(table.markers.size(), 2U + 11U);
}

}  // namespace
}  // namespace etchwork::plotting
