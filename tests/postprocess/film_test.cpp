// What is on the films of standard artworks.
#include "platform/text.h"
#include "postprocess/film_journey.h"
#include "support/run_tool.h"

namespace etchwork::postprocess {
namespace {

using gerber::Draw;
using gerber::Flash;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// Two strokes of 100 mils at each of the four corners of the outline.
constexpr int kCornerMarks = 8;

TEST(Film, TheShortestWayFromTheStartMenuGivesAFileForEachLayer) {
  FilmJourney journey;
  // The pad has a size on the component layer alone. Mirroring the component below moves it to the
  // solder side, where it must show up as a square flash.
  const PinId chip = journey.AddPad({-1000, 0}, {.component_layer = 62});
  journey.kernel().SetPadShape(journey.kernel().GetComponent(chip.component)->symbol, 1,
                               SetBits(kSquareComponentLayer));
  journey.kernel().SetComponentOrientation(chip.component, {.mirrored = true});

  // In the list of layers the film's number is 17 less the picked row: row 15 gives film 2, the
  // component layer, and row 4 gives film 13, the solder layer.
  ASSERT_TRUE(journey.Play(R"(
    pick 10 1
    field 4
    pick 23 10
    pick 2 11
    pick 2 1
    pick 40 16
    pick 102 15
    pick 102 4
    pick 102 1
    pick 40 1
    pick 18 7
    pick 7 2
    expect "Last created file NO.: 13"
    pick 8 1
  )"));

  const gerber::Film component = journey.Film(2);
  // The pad at (0, 0) lies at (2000, 1500) on the film, since the outline's least corner becomes
  // the origin. The mirrored pad is missing here.
  EXPECT_THAT(component.flashes, ElementsAre(Flash{2000, 1500, 62}));
  EXPECT_THAT(component.draws, SizeIs(kCornerMarks + 1));
  EXPECT_THAT(component.draws, IsSupersetOf({Draw{0, 0, 0, 100, 8}, Draw{4000, 3000, 3900, 3000, 8},
                                             Draw{2000, 1500, 2500, 1500, 13}}));

  const gerber::Film solder = journey.Film(13);
  // The trace is on the component layer, so apart from the two flashes this film has its corner
  // marks and nothing else.
  EXPECT_THAT(solder.flashes, ElementsAre(Flash{2000, 1500, 62}, Flash{1000, 1500, 62, true}));
  EXPECT_THAT(solder.draws, SizeIs(kCornerMarks));

  // D21 is the round 62-mil flash of the table, and M02 ends the file directly after it.
  EXPECT_THAT(journey.Read(journey.FilmPath(2)), HasSubstr("D21*\r\nX2000Y1500D03*\r\nM02*\r\n"));
  EXPECT_EQ(GerbvComplaints(journey.LinuxPath(journey.FilmPath(2))), "");
}

// The pads, vias and traces of a layer, as the board has them.
gerber::Film CopperOf(Kernel& kernel, Layer layer) {
  // Coordinates on a film count from this corner. The flashes are gathered pads first and vias
  // second, and that order matters because the caller compares them without sorting.
  const Point corner = kernel.GetBoardOutline()->box.least;
  gerber::Film film;
  const auto flash = [&](Point at, int size, bool square) {
    // A pad without a size on this layer leaves nothing on the film.
    if (size > 0) film.flashes.push_back({at.x - corner.x, at.y - corner.y, size, square});
  };
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      flash(pad.at, pad.sizes.On(layer), pad.IsSquareOn(layer));
    }
  }
  for (const Via& via : kernel.Vias()) flash(via.at, kernel.GetViaDefaults().On(layer), false);
  for (const Trace& trace : kernel.Traces()) {
    for (const auto& [start, end] : kernel.TraceSegments(trace.id)) {
      const Point from = start.at - corner;
      const Point to = end.at - corner;
      // Layer and width of a segment are those of the point where it starts.
      if (start.layer == layer) film.draws.push_back({from.x, from.y, to.x, to.y, start.width});
    }
  }
  return film;
}

TEST(Film, TheRoutedDemoBoardIsOnItsFilmsWhole) {
  Journey journey({.board = "DEMO.ALA"});
  ASSERT_TRUE(journey.Play(R"(
    pick 29 12
    pick 7 12     # The default strategy.
    pick 7 16
    pick 7 1
    pick 1 1
    pick 4 9
    pick 0 1
    field 4
    pick 23 10
    pick 2 11
    pick 2 1
    pick 40 16
    pick 102 17
    pick 102 16
    pick 102 15
    pick 102 4
    pick 102 3
    pick 102 2
    pick 102 1
    pick 40 1
    pick 18 7
    pick 7 2
    pick 8 1
  )"));
  // Without traces there would be no draws to look for, and the comparison below would pass on an
  // unrouted board.
  ASSERT_GT(journey.kernel().CountTraces().count, 0);

  for (const int number : {0, 1, 2, 13, 14, 15}) {
    SCOPED_TRACE(number);
    const std::string path = FilmJourney::FilmPath(number);
    gerber::Film film = gerber::ReadFilm(journey.Read(path));
    gerber::Film copper = CopperOf(journey.kernel(), LayerOf(number));
    EXPECT_THAT(film.complaints, IsEmpty());
    EXPECT_EQ(GerbvComplaints(journey.LinuxPath(path)), "");
    // Flashes must agree in number and order; a missing or doubled pad fails here.
    EXPECT_EQ(film.flashes, copper.flashes);

    // std::includes needs both ranges sorted. The film may hold more, such as corner marks, but it
    // needs a repeated segment as often as the board has it.
    std::ranges::sort(film.draws);
    std::ranges::sort(copper.draws);
    EXPECT_TRUE(std::ranges::includes(film.draws, copper.draws));
  }
}

TEST(Film, HasConductorsPlanesViasAndTextsButNoErrorMarks) {
  FilmJourney journey;
  Kernel& kernel = journey.kernel();
  constexpr Layer kLayer = Layer::kComponent;
  // The pad has no sizes and so gives no flash; the component is there to carry a line through a
  // quarter turn.
  const PinId turned = journey.AddPad({-1000, 0}, {});
  kernel.SetComponentOrientation(turned.component, {.rotation = 1});
  journey.AddElement(kernel.GetComponent(turned.component)->symbol,
                     SymbolElement::MakeLine({0, 0}, {200, 0}, kLayer, 20));
  // The rectangle extends from its corner by a negative width and height, so it covers x from 1000
  // to 1400 and y from 1000 to 1200, which is 3000 to 3400 and 2500 to 2700 on the film.
  journey.AddElement(CopperAreaSymbol(1),
                     SymbolElement::MakeRectangle({1400, 1200}, {-400, -200}, kLayer, 0));
  journey.AddElement(CopperAreaSymbol(8),
                     SymbolElement::MakeArc({{0, -1000}, 200, 0, kQuarterTurn}, kLayer, 30));
  // Lies in the symbol of the airgap mask, so it is no conductor and must stay off the film.
  journey.AddElement(kAirgapMaskSymbol, SymbolElement::MakeLine({0, 500}, {0, 600}, kLayer, 30));
  kernel.CreateVia({500, 500});
  kernel.CreateText({-1500, 1000}, "TOP", {kLayer});
  kernel.SetTextFlags(*kernel.CreateText({-1500, -1000}, "ERR", {kLayer}), SetBits(kTextErrorMark));

  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play("pick 40 1"));
  ASSERT_TRUE(journey.Generate());

  const gerber::Film film = journey.Film(2);
  // Looks at starting points alone, which is enough to tell whether a text has left strokes in its
  // area.
  const auto has_draw_in = [&](Box box) {
    return std::ranges::any_of(film.draws, [&](const Draw& draw) {
      return box.Contains({draw.x1, draw.y1});
    });
  };
  EXPECT_THAT(film.flashes, ElementsAre(Flash{2000, 1500, 62}, Flash{2500, 2000, 55}));
  // The line ran 200 to the right in its symbol; after the quarter turn it runs up from (1000,
  // 1500).
  EXPECT_THAT(film.draws, Contains(Draw{1000, 1500, 1000, 1700, 20}));
  // Goes through the plane mil by mil, so a gap between two of its strokes would be found.
  for (int y = 2501; y < 2700; ++y) EXPECT_TRUE(film.IsExposedAt(3200, y)) << y;
  EXPECT_FALSE(film.IsExposedAt(3200, 2701));
  // The middle of the arc: 200 mils at 45 degrees from (0, -1000) is about (141, -859), and the
  // origin adds (2000, 1500).
  EXPECT_TRUE(film.IsExposedAt(2141, 641));
  EXPECT_FALSE(film.IsExposedAt(2000, 2050));
  EXPECT_TRUE(has_draw_in({{500, 2500}, {800, 2600}}));
  // The text marked as an error would start at (500, 500).
  EXPECT_FALSE(has_draw_in({{500, 500}, {800, 600}}));
}

TEST(Film, APrintLayerHasOutlinesAndTheContentsTableLeavesClassesOut) {
  FilmJourney journey;
  // A width of 0 leaves the line to be drawn with the silk width from the parameters, which the
  // test reads further down.
  journey.AddElement(journey.kernel().GetComponent(journey.pin.component)->symbol,
                     SymbolElement::MakeLine({-90, -90}, {90, -90}, Layer::kComponentPrint, 0));
  journey.AddElement(CopperAreaSymbol(2),
                     SymbolElement::MakeLine({0, 900}, {300, 900}, Layer::kComponentPrint, 0));
  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play(R"(
    pick 40 16
    pick 102 17
    pick 102 1
    pick 40 6
    field 21      # The component layer's board outlines,
    field 23      # its traces,
    field 26      # and its pads: off and on again.
    field 26
    field "Accept settings"
    pick 40 1
  )"));
  ASSERT_TRUE(journey.Generate());

  // The corner marks go with the board outlines, so without those and the traces no draw remains;
  // the pads were switched twice and are still there.
  EXPECT_THAT(journey.Film(2).draws, IsEmpty());
  EXPECT_THAT(journey.Film(2).flashes, SizeIs(1));

  const int silk = journey.kernel().GetParameter(kParamTextSilkDefaults.silk_width);
  EXPECT_THAT(journey.Film(0).flashes, IsEmpty());
  // (-90, -90) of the component's symbol is (1910, 1410) on the film. The line of the copper area
  // is on the print layer too and is drawn in the same width.
  EXPECT_THAT(journey.Film(0).draws, IsSupersetOf({Draw{1910, 1410, 2090, 1410, silk},
                                                   Draw{2000, 2400, 2300, 2400, silk}}));
}

TEST(Film, TheOutlineWidthIsTheBoardsOwn) {
  FilmJourney journey;
  // Sets the outline's width to 10, which the corner marks must follow in place of the 8 seen on
  // the other films.
  journey.kernel().SetSlotElement(kSilkSlot, 1, 10, 12);
  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play("pick 40 1"));
  ASSERT_TRUE(journey.Generate());
  EXPECT_THAT(journey.Film(2).draws, Contains(Draw{0, 0, 0, 100, 10}));
}

TEST(Film, ASizeWithoutADCodeIsReportedFirst) {
  FilmJourney journey;
  // The table has no D-code for 14 mils, while it has D12 for the 13 mils of the trace that is
  // already there.
  journey.AddTrace(Anchor::At({0, 500}), Anchor::At({500, 500}), 14, journey.supply);
  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play(R"(
    pick 27 7
    pick 102 4
    expect "SOLD.LAYER not selected for plotting"
    pick 102 15
    expect "check against Aperture Table file:  STANDARD"
  )"));
  const TextScreen& screen = journey.text_screen();
  EXPECT_EQ(screen.TextAt({11, 2}, 12), " .014/  .356");
  EXPECT_EQ(screen.CellAt({11, 24}).colours.background, kRed);
  // The text includes a frame character of the DOS code page, hence the conversion.
  EXPECT_EQ(ToUtf8(screen.TextAt({10, 16}, 9)), "D12*  │ S");
  EXPECT_EQ(screen.CellAt({10, 24}).colours.background, kBlue);

  ASSERT_TRUE(journey.Play("field 1000\n pick 102 1\n pick 40 1\n pick 18 7\n pick 7 2"));
  EXPECT_THAT(journey.ScreenText(), HasSubstr("COMP.LAYER         F MSNG  F O.K."));
  ASSERT_TRUE(journey.Play(R"(
    field 1
    expect "D-codes are not defined"
    field 1
    field " NO "
  )"));
  // Answering NO to the question about missing D-codes must leave no film behind.
  EXPECT_FALSE(journey.Exists(journey.FilmPath(2)));

  ASSERT_TRUE(journey.Play("pick 18 7\n pick 7 2\n field 1\n field 1\n field 1\n pick 8 1"));
  // Going on without the D-code gives the eight corner marks and the 13-mil trace; the 14-mil
  // trace is left out.
  EXPECT_THAT(journey.Film(2).draws, SizeIs(kCornerMarks + 1));
}

// The diagnostics take the width of every trace point, the last one's too.
TEST(Film, TheDiagnosticsCountTheWidthOfATracesLastPoint) {
  FilmJourney journey;
  const TraceId trace =
      journey.AddTrace(Anchor::At({0, 500}), Anchor::At({500, 500}), 14, journey.supply);
  // The one segment now has 13 mils, which the table knows, so 14 remains at the last point alone,
  // where nothing is drawn with it.
  ASSERT_TRUE(journey.kernel().SetSegmentStyle(trace, 1, Layer::kComponent, 13));
  ASSERT_TRUE(journey.StartBatch());
  ASSERT_TRUE(journey.Play("pick 40 1\n pick 18 7\n pick 7 2"));
  EXPECT_THAT(journey.ScreenText(), HasSubstr("COMP.LAYER         F MSNG  F O.K."));
}

TEST(Film, APenPlotIsScaledAndReadByAnotherProgram) {
  FilmJourney journey;
  ASSERT_TRUE(journey.Play("pick 12 13\n expect \"Arwork definition\"\n pick 14 9"));
  ASSERT_TRUE(journey.StartBatch());
  // Twice the size, moved one inch to the right.
  ASSERT_TRUE(journey.Play("pick 40 4\n type \"2\"\n pick 26 15\n type \"1\"\n pick 40 1"));
  ASSERT_TRUE(journey.Generate());

  // The trace ends 2 x 2.5 + 1 inches from the left and 2 x 1.5 from below, at 1016 units an inch.
  const std::string plot = journey.Read(journey.FilmPath(2, ".APL"));
  // The film's origin lies one inch from the left, hence 1016,0 for the first move.
  EXPECT_THAT(plot, testing::StartsWith("IN;VS15;SP1;PU1016,0;"));
  EXPECT_THAT(plot, HasSubstr("PD6096,3048;"));
  EXPECT_THAT(plot, Not(HasSubstr("\n")));

  // The plot goes in through standard input. The exit status says little about skipped commands,
  // so the counts that hp2xx reports are checked as well.
  const ToolRun run = RunTool({"hp2xx", "-m", "svg", "-f", "-"}, plot);
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.errors, HasSubstr("ignored: 0"));
  EXPECT_THAT(run.errors, HasSubstr("Unexpected event(s):  0"));
}

}  // namespace

}  // namespace etchwork::postprocess
