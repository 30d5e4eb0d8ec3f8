// Laying out a sheet. On the job page format A runs from (2750, 2125) to (8250, 6375), and an
// artwork of the test board measures 2000 by 1500.
#include "postprocess/artworks/artwork_definition.h"
#include "postprocess/film_journey.h"

namespace etchwork::postprocess {
namespace {

using gerber::Draw;
using gerber::Flash;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Both clicks lie off the sheet, so each artwork is held at the nearest corner. The page has 500
// units to the inch, which makes an artwork 4 by 3 inches and the sheet 11 by 8.5; the second one
// therefore stops at 11 - 4 = 7 and 8.5 - 3 = 5.5.
constexpr char kAddTwoLayers[] = R"(
  pick 101 15
  click 0 0
  pick 101 4
  click 9000 9000
)";

// Positions are in inches from the sheet's lower left corner, in the order in which the artworks
// are stored, so a swap shows up as exchanged elements.
std::vector<Inches> Positions(FilmJourney& journey) {
  std::vector<Inches> positions;
  for (const auto& artwork : ReadArtworks(journey.kernel())) positions.push_back(artwork.position);
  return positions;
}

// Places are in thousandths of an inch on the film. The board's centre pad lies 2000, 1500 into
// its artwork, so an artwork at {0, 3.25} flashes it at 2000, 4750.
std::vector<Flash> PadsAt(std::initializer_list<Point> places) {
  std::vector<Flash> flashes;
  for (const Point at : places) flashes.push_back({at.x, at.y, 62});
  return flashes;
}

// The cursor carries the lower left corner of a dragged artwork: 5250, 2625 gives (5250 - 2750) /
// 500 = 5 and (2625 - 2125) / 500 = 1.
TEST(Panel, ArtworksAreDraggedWithinTheSheetSwappedAndDeleted) {
  FilmJourney journey;
  ASSERT_TRUE(journey.StartPanel());
  ASSERT_TRUE(journey.Play(kAddTwoLayers));
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{0, 0}, Inches{7, 5.5}));

  ASSERT_TRUE(journey.Play(R"(
    pick 0 14
    click 7000 5000
    click 3250 2625      # Over the other one: the drag goes on.
    expect "<F10> to allow overlap"
    click 5250 2625
    pick 0 13
    click 3000 2500
    click 6000 3000
  )"));
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{5, 1}, Inches{0, 0}));

  // The swap has put the first artwork under 6000, 3000, so this drag moves that one. F10 drops it
  // at the place that was refused before.
  ASSERT_TRUE(journey.Play("pick 0 14\n click 6000 3000\n move 3250 2625\n key F10"));
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{1, 1}, Inches{0, 0}));

  // The click at 0, 0 hits no artwork and the command waits for another. 2800, 2200 lies on the
  // lower artwork alone, since the other begins at 3250, 2625.
  ASSERT_TRUE(journey.Play("pick 0 15\n click 0 0\n click 2800 2200"));
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{1, 1}));
}

TEST(Panel, MultiplaceFillsRowsAndWhatIsParkedIsNotPlotted) {
  FilmJourney journey;
  ASSERT_TRUE(journey.StartPanel());
  ASSERT_TRUE(journey.Play(kAddTwoLayers));
  ASSERT_TRUE(journey.Play(R"(
    pick 101 14
    key F10
    pick 4 7
    type ".5"
    pick 4 5
    type ".25"
    expect "Multiplace completed O.K"
  )"));
  // Two columns take 4 + .5 + 4 = 8.5 of the 11 inches and a third would need 13, so the third
  // artwork opens a new row at 3 + .25.
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{0, 0}, Inches{4.5, 0}, Inches{0, 3.25}));

  // One column of three needs 3 * 3 + 2 * .25 = 9.5 inches on a sheet 8.5 high. Two artworks still
  // fit, and the third is left out of the film.
  ASSERT_TRUE(journey.Play(R"(
    pick 4 3
    type "0"
    expect "Wrong number of columns"
    pick 4 15
    type "1e9"
    expect "Out of Range !!!"
    pick 4 3
    type "1"
    expect "Plotter area too small"
    pick 9 10
    expect "Outside plotter area - not processed"
    field 1
    expect "Defined artworks: 3  Processed artworks: 2"
    expect "Y: 7.250\"  184.15mm"
    field 1
    pick 0 1
  )"));
  ASSERT_TRUE(journey.Generate());
  EXPECT_EQ(journey.Film(1).flashes, PadsAt({{2000, 1500}, {2000, 4750}}));
}

TEST(Panel, MultistepRepeatsTheBoardBehindTheReferenceMark) {
  FilmJourney journey;
  ASSERT_TRUE(journey.StartPanel());
  ASSERT_TRUE(journey.Play(R"(
    pick 101 15
    click 0 0
    pick 5 15
    expect "Multistep mode not set"
    pick 6 12
    pick 5 15
    type "17"
    expect "Out of Range !!!"
    pick 5 15
    type "3"
  )"));
  // Three steps of 2000 page units make a block 6000 wide, against 5500 for the sheet.
  EXPECT_EQ(journey.kernel().GetElementBox(kSheetSymbol, kAllElements).Size(), (Point{6000, 1500}));

  // The block is wider than the sheet.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 16
    expect "Plotter area too small"
    pick 5 11
    type "2"
    pick 5 5
    type ".1"
    pick 3 8
    type ".5"
    pick 0 5
    pick 2 9
    pick 2 1
    expect "Multiplace completed O.K"
    pick 0 1
  )"));
  ASSERT_TRUE(journey.Generate());

  const gerber::Film film = journey.Film(1);
  // Columns are 4000 + 100 apart and rows 3000. The first pad lies at 2500, not 2000, because the
  // .5 typed above moves the block clear of the mark, whose two crossing strokes are checked
  // below.
  EXPECT_EQ(
      film.flashes,
      PadsAt(
          {{2500, 1500}, {6600, 1500}, {10700, 1500}, {2500, 4500}, {6600, 4500}, {10700, 4500}}));
  EXPECT_THAT(film.draws, IsSupersetOf({Draw{0, 200, 200, 0, 8}, Draw{0, 0, 200, 200, 8}}));
}

TEST(Panel, TheSecondFilmCoversTheStandardArtworks) {
  FilmJourney journey;
  journey.FillApertureTable();
  ASSERT_TRUE(journey.StartPanel());
  ASSERT_TRUE(journey.Play(kAddTwoLayers));
  ASSERT_TRUE(journey.Play(R"(
    pick 19 10
    click 7000 5000
    key Enter
    key Enter
    type "VCC"
    key Enter
    key Enter
    key Enter
    pick 0 16
    pick 0 1
  )"));
  ASSERT_TRUE(journey.Generate());

  EXPECT_EQ(journey.Film(1).flashes, PadsAt({{2000, 1500}, {6000, 1500}}));
  const gerber::Film gaps = journey.Film(51);
  EXPECT_THAT(gaps.flashes, ElementsAre(Flash{6000, 1500, 86}));
  // The filled area reaches about 12 beyond the artwork's height of 3000 at both ends. Sampling
  // every 7 finds any wider gap between neighbouring strokes.
  for (int y = -11; y <= 3011; y += 7) EXPECT_TRUE(gaps.IsExposedAt(1000, y)) << y;
  // The second point lies within the other artwork, which gets its pad flash here but no fill.
  EXPECT_FALSE(gaps.IsExposedAt(1000, 3013) || gaps.IsExposedAt(5000, 1000));
}

// 64 is accepted and 64.01 is not, so one dimension stays unset and the first attempt to go on is
// turned down.
TEST(Panel, TheSheetMustHaveASizeAndTheLargestStillFits) {
  FilmJourney journey;
  ASSERT_TRUE(journey.Play(R"(
    pick 23 12
    pick 2 16
    type "64"
    pick 2 14
    type "64.01"
    pick 2 1
    expect "Plotter size not defined"
    pick 2 7
    pick 2 1
    pick 0 4
    expect "Only scale 1:1 for photoplotter"
    pick 101 15
    click 16000 16000
  )"));
  EXPECT_EQ(journey.kernel().GetBoardOutline()->box, (Box{{-11000, -8500}, {11000, 8500}}));
  // The sheet is 22000 by 17000 page units, or 44 by 34 inches, and the far click is held at 44 -
  // 4 and 34 - 3.
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{40, 31}));

  ASSERT_TRUE(journey.Play("pick 0 1"));
  ASSERT_TRUE(journey.Generate());
  EXPECT_EQ(journey.Film(1).flashes, PadsAt({{42000, 32500}}));
}

TEST(Batch, KeepsOneArtworkForEachLayerAndPutsAllAtTheOffset) {
  FilmJourney journey;
  ASSERT_TRUE(journey.StartPanel());
  ASSERT_TRUE(journey.Play(kAddTwoLayers));
  ASSERT_TRUE(journey.Play(R"(
    pick 101 15
    key F10
    pick 0 1
    pick 23 10
    expect "DuplicatedCOMP.LAYER"
  )"));
  EXPECT_THAT(journey.ScreenText(), testing::HasSubstr("Placed O.K"));  // Of the one kept.
  ASSERT_TRUE(journey.Play(R"(
    pick 26 15
    type "61"
    expect "Out of Range !!!"
    pick 26 13
    type "6"
    expect "Plotter area too small"
    pick 26 15
    type "-1"
  )"));
  // The 6 is kept in spite of the message, though 6 + 3 exceeds 8.5: a poor fit gives a warning,
  // while 61 is refused.
  EXPECT_THAT(Positions(journey), ElementsAre(Inches{-1, 6}, Inches{-1, 6}));

  // Here the solder layer is already among the artworks, so the pick on its cell takes it out and
  // no film 13 appears.
  ASSERT_TRUE(journey.Play("pick 40 16\n pick 102 4\n pick 102 1\n pick 40 1"));
  EXPECT_TRUE(journey.kernel().GetMenuCell({102, 15}).checked);
  EXPECT_FALSE(journey.kernel().GetMenuCell({102, 4}).checked);
  ASSERT_TRUE(journey.Generate());
  EXPECT_EQ(journey.Film(2).flashes, PadsAt({{1000, 7500}}));
  EXPECT_FALSE(journey.Exists(journey.FilmPath(13)));
}

}  // namespace

}  // namespace etchwork::postprocess
