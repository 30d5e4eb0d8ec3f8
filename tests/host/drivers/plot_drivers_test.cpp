/*
 * Draws through the plot drivers and compares the exact records that they send. The output device
 * here is the spooler, which keeps the records until Drain fetches them, so no port is needed.
 * Begin loads both modules, directs drawing to the plotter and starts the plot; the aperture table
 * has to be filled before that, because the Gerber header is written at the start. Two tests also
 * hand the result to outside programs, gerbv and hp2xx, to see that other readers accept it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/services/drawing.h"
#include "support/run_tool.h"
#include "support/test_kernel.h"

namespace etchwork {
namespace {

using enum ApertureColumn;
using testing::HasSubstr;
using testing::Not;

class PlotTest : public testing::Test {
 protected:
  // A failed ASSERT leaves only this helper, and the test that called it goes on.
  void Begin(std::string_view driver, int setting = 0) {
    ASSERT_TRUE(kernel.LoadModule(SystemString::kPlotDriver, driver));
    ASSERT_TRUE(kernel.LoadModule(SystemString::kOutputDevice, "SPOOLER.BIN"));
    kernel.DrawToPlotter();
    ASSERT_TRUE(kernel.BeginPlot(setting));
  }

  // The records so far, each followed by `separator`.
  std::string Drain(std::string_view separator = " ") {
    // Polling takes the records out, so a second call gives only what has been drawn since the
    // first.
    std::string records;
    while (const auto record = kernel.SpoolerPoll()) records += *record + std::string(separator);
    return records;
  }

  // The second line starts where the first ends, so a driver can go on without lifting: only one
  // D02 or PU is expected for the two.
  void DrawCorner() {
    kernel.DrawWideLine({0, 0}, {1000, 0}, 10);
    kernel.DrawWideLine({1000, 0}, {1000, 500}, 10);
  }

  TestKernel kernel;
};

TEST_F(PlotTest, GerberFileHasEveryBlockAndAnotherReaderTakesIt) {
  kernel.SetApertureEntry(10, kLine, 10);
  kernel.SetApertureEntry(62, kRoundFlash, 20);
  kernel.SetApertureEntry(62, kSquareFlash, 21);
  Begin("TREMOLIN.BIN");
  // The origin is added to each point, so 1000,0 is written as X1500Y500.
  kernel.SetDriverOrigin({500, 500});
  DrawCorner();
  kernel.DrawFlash({0, 0}, 62, true);
  kernel.DrawFlash({1000, 500}, 62, false);
  kernel.DrawFlash({0, 500}, 70, false);  // Has no D-code.
  kernel.DrawPadMark({0, 0});
  // The box covers 700 to 800 by 700 to 730 with the origin added. The line is 10 wide, so its
  // centre runs 5 inside the edge, from 705 to 795 and 705 to 725. The filling strokes follow 9
  // apart, at 714 and 723, and so overlap by one.
  kernel.DrawFilledBox({200, 200}, {100, 30});
  kernel.EndPlot();

  std::string film = Drain();
  EXPECT_EQ(film,
            "%FSLAX23Y23*% %MOIN*% %ADD10C,0.010*% %ADD20C,0.062*% %ADD21R,0.062X0.062*% G01* "
            "D10* X500Y500D02* X1500Y500D01* X1500Y1000D01* "
            "D21* X500Y500D03* D20* X1500Y1000D03* "
            "D10* X705Y705D02* X795Y705D01* X795Y725D01* X705Y725D01* X705Y705D01* "
            "X705Y714D01* X795Y714D01* X795Y723D01* X705Y723D01* M02* ");
  // Nothing may reach the screen's picture while drawing goes to the plotter.
  EXPECT_TRUE(host::PictureShapes(kernel.state).empty());

  std::ranges::replace(film, ' ', '\n');
  kernel.home.Write("FILM.GBR", film);
  const ToolRun run = RunTool({"gerbv", "-x", "rs274x", "-o", kernel.home.path() / "COPY.GBR",
                               kernel.home.path() / "FILM.GBR"});
  EXPECT_EQ(run.errors, "");
  EXPECT_THAT(kernel.home.Read("COPY.GBR"), HasSubstr("R,0.0620X0.0620"));
}

// Gerber apertures start at D10, so code 3 cannot stay. The codes 10 and 12 are taken by entries
// that may keep them, which leaves 11 for the width 8 and 13 for the square that shares code 10
// with a round aperture.
TEST_F(PlotTest, GerberGivesAFaultyTableSoundCodes) {
  kernel.SetApertureEntry(8, kLine, 3);
  kernel.SetApertureEntry(20, kLine, 10);
  kernel.SetApertureEntry(20, kRoundFlash, 10);   // The same aperture.
  kernel.SetApertureEntry(20, kSquareFlash, 10);  // Another one.
  kernel.SetApertureEntry(30, kLine, 12);
  Begin("TREMOLIN.BIN");
  EXPECT_THAT(Drain(), HasSubstr("%ADD11C,0.008*% %ADD10C,0.020*% %ADD13R,0.020X0.020*% "
                                 "%ADD12C,0.030*% G01*"));

  kernel.SetDriverOrigin({70000, -40});
  kernel.DrawFlash({0, 0}, 20, true);
  kernel.DrawLine({0, 0}, {5, 0});
  // In colour 0 nothing is plotted, so the line to 9,9 is absent below.
  kernel.SetDirectColour(0);
  kernel.DrawLine({0, 0}, {9, 9});
  EXPECT_EQ(Drain(), "D13* X70000Y-40D03* D11* X70000Y-40D02* X70005Y-40D01* ");
}

TEST_F(PlotTest, ArcsBecomeChordsInTheirOwnDirection) {
  kernel.SetApertureEntry(10, kLine, 10);
  Begin("TREMOLIN.BIN");
  // Throws the header away, so that the next comparison sees only the arc.
  Drain();
  // A quarter circle, clockwise from the top. Two chords would stray 10 * (1 - cos 22.5°) = 0.76
  // mil from the arc, which is more than half a mil; three stray 0.34, hence the points at 60, 30
  // and 0 degrees.
  kernel.DrawWideArc({{100, 100}, 10, kQuarterTurn, -kQuarterTurn}, 10);
  EXPECT_EQ(Drain(), "D10* X100Y110D02* X105Y109D01* X109Y105D01* X110Y100D01* ");

  // At this radius the half mil of tolerance asks for 100 chords.
  kernel.DrawCircle({0, 0}, 1000);
  // One move and 100 chords. The aperture is still selected, so no record is spent on it.
  EXPECT_EQ(std::ranges::count(Drain(), '*'), 101);
}

TEST_F(PlotTest, PenPlotFollowsCentreLinesAtItsScale) {
  kernel.SetParameter(kParamDisplayToggles.true_widths, 0);
  Begin("HPGL.BIN", 7);
  kernel.SetDriverOrigin({500, 500});
  DrawCorner();
  // A plotter unit is 1/1016 inch, so 500 mils become 508. The scale applies to the origin too:
  // the line from 0,0 starts at (0 + 500) * 1.016 * 2 = 1016.
  kernel.SetPlotScale(2 * kFullPlotScale);
  kernel.SetDirectColour(3);
  kernel.DrawLine({0, 0}, {500, 0});
  kernel.EndPlot();
  EXPECT_EQ(Drain(""),
            "IN;VS35;SP1;PU508,508;PD1524,508;PD1524,1016;SP3;PU1016,1016;PD2032,1016;PU;SP0;");
}

TEST_F(PlotTest, PenPlotPaintsTrueWidthsFromTheEdgeInwards) {
  kernel.SetParameter(kParamPenWidth, 20);
  Begin("HPGL.BIN");
  kernel.DrawWideLine({1000, 1000}, {2000, 1000}, 100);
  kernel.EndPlot();

  // Passes 40, 25 and 10 mils from the centre line.
  const std::string plot = Drain("");
  // The outermost pass lies 50 - 10 = 40 from the centre, so that the edge of the pen meets the
  // edge of the line: (1000 - 40) * 1.016 = 975. The passes at 25 and 10 give 991 and 1006 in the
  // same way.
  for (const char* start : {"PU2032,975;", "PU2032,991;", "PU2032,1006;"}) {
    EXPECT_THAT(plot, HasSubstr(start));
  }
  const ToolRun run = RunTool({"hp2xx", "-m", "gpt", "-f", "-"}, plot);
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.errors, HasSubstr("command(s) ignored: 0"));
  EXPECT_THAT(run.errors, Not(HasSubstr("error")));
}

TEST_F(PlotTest, VectorLinesStandAlone) {
  Begin("DORVAK.BIN");
  kernel.SetPlotLineWidth(8);
  kernel.DrawLine({100, 800}, {100, 860});
  kernel.DrawCircle({1, 2}, 30);
  // The driver is given angles in quarter degrees and writes whole ones: 360 becomes 90 and -180
  // becomes -45.
  kernel.DrawArc({{1, 2}, 30, 360, -180});
  // A quarter of a degree would come out as a sweep of 0, so a line takes the place of the arc.
  kernel.DrawArc({{0, 0}, 10, 0, 1});
  kernel.DrawFlash({5, 6}, 62, false);
  kernel.EndPlot();
  EXPECT_EQ(Drain(""),
            "L,8\rM,100,800\rD,100,860\r"
            "L,8\rC,1,2,30\r"
            "L,8\rARC,1,2,30,90,-45\r"
            "L,8\rM,10,0\rD,10,0\r"
            "L,62\rM,5,6\rD,5,6\r");
}

// Each call must answer false and do no harm, since programs may go on drawing after a driver
// failed to load.
TEST_F(PlotTest, WithoutADriverNothingIsPlotted) {
  EXPECT_FALSE(kernel.LoadModule(SystemString::kPlotDriver, "OTHER.BIN"));
  kernel.DrawToPlotter();
  DrawCorner();
  EXPECT_FALSE(kernel.BeginPlot(0));
  EXPECT_FALSE(kernel.EndPlot());
  EXPECT_FALSE(kernel.SetPlotScale(kFullPlotScale));
  EXPECT_FALSE(kernel.SendDriverString("X"));
  EXPECT_EQ(kernel.SpoolerPoll(), std::nullopt);
}

}  // namespace
}  // namespace etchwork
