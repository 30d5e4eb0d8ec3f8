/*
 * Feeds hand-written plot files to the program PESTROVA and turns the bytes it sends to the
 * printer back into dots, so that tests can ask for ink at computed places. WritePlot must come
 * before Print, which picks the settings, waits for completion and hands back only what that run
 * printed. Other tests do without Print and check messages, a request with its batch list, or the
 * printer calls and the list reader directly.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "kernel/raster_printer.h"
#include "plotting/generic_plot/paper.h"
#include "plotting/printer_plot/batch_list.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using namespace std::string_literals;
using plotting::printing::ReadBatchList;
using testing::ElementsAre;

constexpr char kRequest[] = "C:\\FIRNAK.RQT";
constexpr char kPadAndVia[] =
    "(PADS\r*R1\r 500, 500,.062,.032,0,0\r)END PADS\r"
    "(VIAS,D=.050,H=.028\r 1500, 500,0\r)END VIAS\r";

// At full size a row is 1/216 inch of x, and a column 1/120 inch of y.
class PrinterPlot : public testing::Test, public Journey {
 protected:
  PrinterPlot() : Journey({.board = "DEMO.ALA", .program = "PESTROVA"}) {}

  // The closing ###### is what makes a file whole; an empty end gives a plot that was cut short.
  void WritePlot(Point size, const std::string& sections, const std::string& end = "######\r") {
    Write("C:\\DATA\\DEMO.VCL", "(LAYOUT,DEMO,UNIT= 1000,XMAX= " + std::to_string(size.x) +
                                    ",YMAX= " + std::to_string(size.y) + ",LAYER=COMP.LAYER\r" +
                                    sections + ")END LAYOUT,DEMO\r" + end);
  }

  Paper Print(const std::string& settings) {
    const std::size_t before = PrinterBytes().size();
    EXPECT_TRUE(Play("pick 102 15\n" + settings +
                     "\n pick 20 10\n expect \"Printerplotting completed\"\n pick 8 1"));
    return Paper(PrinterBytes().substr(before));
  }
};

TEST_F(PrinterPlot, TheModulePrintsAStripeInThreePasses) {
  ASSERT_TRUE(Play(""));
  RasterPrinterCalls printer(kernel().binding());
  EXPECT_EQ(printer.StartBand({960, 120}, BandGround::kBlank), (Point{480, 960}));
  // In these calls x counts rows and y columns. The first line is clipped at row 0 and inks rows 0
  // to 3 of column 0; the second is a single dot at row 0, column 2.
  printer.ThinLine({-1'000'000'000, 0}, {3, 0});
  printer.ThinLine({0, 2}, {0, 2});
  EXPECT_EQ(printer.PrintBand(20), 24);
  // The pins are three rows apart, so the first pass prints rows 0 and 3 (0xC0) and the next two,
  // each one row lower, print rows 1 and 2. The feeds 1 + 1 + 22 give the 24 returned above. The
  // suffix s keeps the zero bytes in the string.
  EXPECT_EQ(PrinterBytes(),
            "\033L\3\0\xC0\0\x80\r\033J\1"
            "\033L\1\0\x80\r\033J\1"
            "\033L\1\0\x80\r\033J\x16"s);
}

TEST_F(PrinterPlot, ArtworkHasHolesAndNoGapBetweenBandsOrSheets) {
  WritePlot({11000, 1000}, kPadAndVia +
                               "(TRACES\r 500, 500, 10900, 500,P=.062,B,.030,x,0\r"
                               " 500, 800, 900, 800,B,B,.030,x,2\r)END TRACES\r"s);
  const Paper paper = Print("pick 21 14");

  // Row 108 is the pad at x 500 (.5 * 216) and row 324 the via at 1500, both at column 60. The
  // trace runs across each hole, which must stay open all the same.
  for (const int row : {108, 324}) {
    EXPECT_FALSE(paper.Inked(row, 60));
    EXPECT_TRUE(paper.Inked(row, 62) && paper.Inked(row, 58) && paper.Inked(row - 4, 60));
    EXPECT_FALSE(paper.Inked(row, 64));
  }
  // The trace is .030 wide and so reaches 1.8 columns to each side of 60. The rows run from past
  // the via to just short of its end at x 10900, across the sheet break at 2160.
  for (int row = 340; row <= 2354; ++row) {
    ASSERT_TRUE(paper.Inked(row, 59) && paper.Inked(row, 61) && !paper.Inked(row, 62)) << row;
  }
  EXPECT_FALSE(paper.Inked(150, 96)) << "the mask is no copper";
  EXPECT_THAT(paper.form_feeds(), ElementsAre(2160, 2640));
}

TEST_F(PrinterPlot, AnAirgapArtworkCutsOffAllButTheReferenceNet) {
  std::string traces;
  for (int width = 10; width < 50; ++width) {
    const std::string x = std::to_string(width * 100);
    traces += x + ",600," + x + ",900,B,B,.0" + std::to_string(width) + ",x,0\r";
  }
  WritePlot({5000, 1000},
            "(PADS\r*R1\r500,250,.062,.032,0,0\r1000,250,.100,.032,0,1\r1500,250,.062,.032,1,0\r"
            "2000,250,.000,.000,0,0\r2500,250,.000,.125,0,0\r)END PADS\r"
            "(VIAS,D=.050,H=.028\r3000,250,1\r)END VIAS\r(TRACES\r" +
                traces +
                "3500,200,200,100,R,R,.000,x,2\r4000,100,4300,400,B,B,.025,x,0\r)END TRACES\r");
  const Paper paper = Print("pick 21 14\n pick 4 11\n pick 5 10");

  for (const Paper::Dot& copper : {Paper::Dot{108, 33}, {324, 33}, {896, 30}}) {
    EXPECT_TRUE(paper.dots().contains(copper));
    EXPECT_FALSE(paper.Reaches(copper, 25)) << copper.first;
  }
  // A trace from y 600 to 900 covers columns 72 to 108, plus at most 3 for its rounded end. From
  // column 90 its ink can spread 21 columns, so reaching 25 would mean that it touches the plane.
  for (int width = 10; width < 50; ++width) {
    const Paper::Dot trace{width * 216 / 10, 90};
    EXPECT_TRUE(paper.dots().contains(trace) && !paper.Reaches(trace, 25)) << width;
  }

  for (int step = 4; step < 18; ++step) {
    EXPECT_TRUE(paper.Inked(216 + step, 30) && paper.Inked(216 - step, 30)) << "spoke";
    EXPECT_TRUE(paper.Inked(216, 30 + step) && paper.Inked(216, 30 - step)) << "spoke";
  }
  for (const int row : {207, 224}) EXPECT_FALSE(paper.Inked(row, 25) || paper.Inked(row, 34));

  EXPECT_TRUE(paper.Inked(432, 30)) << "a pad that this layer lacks";
  // Column 38 is 67 mils from the centre, outside the hole's radius of 62.5, so the gap must
  // extend past the hole.
  EXPECT_FALSE(paper.Inked(540, 38)) << "a bare hole";
  EXPECT_TRUE(paper.Inked(652, 32) && paper.Inked(653, 33)) << "a via without relief";
  EXPECT_FALSE(paper.Inked(777, 30)) << "the mask";
  EXPECT_EQ(*paper.dots().rbegin(), Paper::Dot(1080, 120));
}

TEST_F(PrinterPlot, ATallDrawingIsTurnedWithItsArcsAndRectangles) {
  // Arcs under TRACES count in quarter degrees, 360 being a quarter turn, and those under TEXTS in
  // whole degrees. Turned, a point x,y lands at row (2000 - y) * .216 and column x * .12, which
  // puts the first centre, 500,1500, at 108, 60.
  WritePlot({1000, 2000},
            "(TRACES\r500,1500,0,360,A,A,.030,250,0\r100,100,400,-50,R,R,.000,x,0\r"
            ")END TRACES\r(TEXTS\rL,0\rARC,500,1000,250,90,-90\r)END TEXTS\r");
  const Paper paper = Print("pick 21 14");

  // Both arcs run from +x to +y, which becomes from the right to the top of the paper.
  EXPECT_TRUE(paper.Inked(69, 81) && paper.Inked(108, 90) && paper.Inked(54, 60));
  EXPECT_TRUE(paper.Inked(216, 90) && paper.Inked(162, 60));
  EXPECT_FALSE(paper.Inked(146, 81) || paper.Inked(69, 38) || paper.Inked(270, 60));
  EXPECT_TRUE(paper.Inked(415, 15) && paper.Inked(415, 57));
  EXPECT_FALSE(paper.Inked(405, 30));
}

TEST_F(PrinterPlot, LineDrawingsAreFittedOrScaled) {
  WritePlot({2000, 1000},
            "(BOARD\r(REF\rL,0\rM,0,0\rD,2000,1000\r)END REF\r"
            "(OUTLINES\r0,0\r0,1000\r)END OUTLINES\r)END BOARD\r"s +
                kPadAndVia);
  const Paper single = Print("");
  EXPECT_TRUE(single.Inked(0, 0) && single.Inked(0, 959));
  EXPECT_TRUE(single.Inked(1726, 480) && single.Inked(3451, 959)) << "the board's own drawing";
  EXPECT_TRUE(single.Inked(863, 490) && single.Inked(880, 479)) << "an upright cross";

  const Paper twice = Print("pick 21 16");
  // Four sheets make a strip, so the second strip begins at the fourth feed. The line's end,
  // column 959 when fitted, doubles to 1918, which is column 958 after the first 960.
  const int second_strip = twice.form_feeds().at(3);
  EXPECT_EQ(twice.form_feeds().size(), 8);
  EXPECT_TRUE(twice.Inked(second_strip, 958) && !twice.Inked(second_strip, 959));

  // After 3 the inch-high line is 3 * 120 columns long; after 9 it ends at 240, twice full size.
  for (const auto& [typed, last_column] : {std::pair{"3", 360}, {"9", 240}}) {
    const Paper scaled = Print("pick 21 15\n pick 21 13\n type \""s + typed + "\"");
    EXPECT_TRUE(scaled.Inked(0, last_column) && !scaled.Inked(0, last_column + 1)) << typed;
  }
}

TEST_F(PrinterPlot, OnlyAWholePlotIsCalledCompleted) {
  WritePlot({2000, 1000}, kPadAndVia, "");
  ASSERT_TRUE(Play("pick 102 15\n pick 20 10"));
  EXPECT_EQ(MessageLine(), "File C:\\DATA\\DEMO.VCL not found");
  EXPECT_EQ(PrinterBytes(), "");

  // Whole, but no plot: no area, a size beyond the database's, a drawing wider than any board.
  for (const auto& [size, sections] :
       {std::pair{Point{2000, 0}, std::string(kPadAndVia)},
        {{2000, 1000}, "(PADS\r*R1\r 500, 500,.256,.032,0,0\r)END PADS\r"},
        {{2000, 64001}, kPadAndVia}}) {
    WritePlot(size, sections);
    ASSERT_TRUE(Play("pick 20 10"));
    EXPECT_EQ(MessageLine(), "File C:\\DATA\\DEMO.VCL invalid") << sections;
  }
  EXPECT_EQ(PrinterBytes(), "");

  WritePlot({2000, 1000}, kPadAndVia);
  ASSERT_TRUE(Play("interrupt Space 2\n pick 20 10"));
  EXPECT_EQ(MessageLine(), "");
  EXPECT_FALSE(Paper(PrinterBytes()).Inked(863, 479));

  const std::filesystem::path port = LinuxPath("C:\\MATRIX.PRM").parent_path() / "../printer";
  // Creating the link fails if the name is taken, so the old port goes first. Writes to /dev/full
  // fail as on a full device.
  std::filesystem::remove(port);
  std::filesystem::create_symlink("/dev/full", port);
  EXPECT_TRUE(Play("pick 20 10\n expect \"PRINTER NOT READY\"\n pick 8 1\n pick 20 1"));
}

TEST_F(PrinterPlot, PrintsAgainAfterAFileWindow) {
  WritePlot({2000, 1000}, kPadAndVia);
  // The copy comes before DEMO.VCL is emptied, so that ink can come only from the file named in
  // the window.
  Write("C:\\DATA\\OTHER.VCL", Read("C:\\DATA\\DEMO.VCL"));
  Write("C:\\DATA\\DEMO.VCL", "");
  const Paper paper = Print(R"(
    pick 21 5
    type ".06"
    expect "Define AIRGAP value in range from .001 to .050"
    type ".02"
    expect ".020"
    pick 20 5
    expect "(extension .VCL for COMP.LAYER): "
    field "OTHER"
    field " YES "
  )");
  EXPECT_TRUE(paper.Inked(863, 479));
}

// Enter at the list goes on, so that nobody need be there.
TEST_F(PrinterPlot, ARequestPrintsItsListAndPassesOverBadEntries) {
  WritePlot({2000, 1000}, kPadAndVia);
  // The line # ends the list: the x after it is no valid entry and would spoil it. The demo.vcl
  // entry prints at scale 2, which puts its pad at row 216, column 120.
  Write("C:\\DATA\\JOB.FNK",
        "DEMO.TXT,1\r\n\r\nGONE.VSL,2\r\nC:\\DATA\\demo.vcl,3,2\r\n#\r\nx\r\n");
  Write(kRequest, "JOB,0\r\n");
  ASSERT_TRUE(Play(R"(
    expect "according to list in:JOB.FNK"
    expect "Sizes in: <mm>"
    key Enter
    expect "DEMO.TXT - missing/invalid extension"
    key Space
    expect "GONE.VSL - not found"
    key Space
    expect "Printerplotting completed"
    pick 8 1
    expect program JOVANTIK
  )"));
  EXPECT_TRUE(Paper(PrinterBytes()).Inked(216, 120));
  EXPECT_FALSE(Exists(kRequest));
}

TEST_F(PrinterPlot, AnInvalidListOrF10GivesUpTheRequest) {
  WritePlot({2000, 1000}, kPadAndVia);
  // The bad second entry refuses the whole list, so the good first one is not printed either.
  Write("C:\\DATA\\JOB.FNK", "DEMO.VCL,1\r\nDEMO.VCL,3,9\r\n");
  Write(kRequest, "JOB,1\r\n");
  ASSERT_TRUE(Play("expect \"File JOB.FNK invalid\""));
  EXPECT_FALSE(Exists(kRequest));

  Write("C:\\DATA\\JOB.FNK", "DEMO.VCL,1\r\n");
  Write(kRequest, "JOB,1\r\n");
  ASSERT_TRUE(Play("pick 20 1\n field 6\n expect \"Executing\"\n key F10\n pick 20 1"));
  EXPECT_FALSE(Exists(kRequest));
  EXPECT_EQ(PrinterBytes(), "");
}

TEST_F(PrinterPlot, ABadParameterFileLeadsToTheStartMenu) {
  for (const char* text :
       {"120,960,216,120,.3\r\n0,2,27,76\r\n", "120,960,216,120,.3\r\n9,0\r\n8,0",
        "120,0,216,120,.3\r\n8,0", "120,960,216,0,.3\r\n8,0"}) {
    Write("C:\\MATRIX.PRM", text);
    ASSERT_TRUE(Play((program() == "JOVANTIK" ? "field 6\n" : "") +
                     "expect \"Parameter file:MATRIX.PRM missing or incorrect\"\n pick 8 1"s));
    EXPECT_EQ(program(), "JOVANTIK");
  }
}

TEST(BatchList, ReadsAirgapEntriesAndRefusesValuesOutOfRange) {
  // The sizes are in millimetres: .508 becomes 20 mils and 1.27 becomes 50. The 0 switches off the
  // via relief.
  const auto entries = ReadBatchList("A:X.VSL,4,1,1,0,1,.508,1.27", {.inches = false}, {});
  ASSERT_TRUE(entries);
  const auto& [directory, name, extension, style] = entries->at(0);
  EXPECT_EQ(directory + "|" + name + "|" + extension, "A:|X|.VSL");
  EXPECT_TRUE(style.IsAirgapArtwork() && !style.via_relief && style.pad_relief);
  EXPECT_EQ(std::pair(style.airgap, style.thrupass), std::pair(20, 50));

  // An entry of this form is valid alone; 26 of them are refused for the length of the list.
  std::string too_long;
  for (int entry = 0; entry < 26; ++entry) too_long += "X.VCL,1\n";
  for (const char* text :
       {"X.VCL", "X.VCL,5,1,0", "X.VCL,3", "X.VCL,3,0", "X.VCL,4,1", "X.VCL,4,1,2",
        "X.VCL,4,1,1,1,1,.012", "X.VCL,4,1,1,1,1,.06,.016", too_long.c_str()}) {
    EXPECT_FALSE(ReadBatchList(text, {}, {})) << text;
  }
}

}  // namespace
}  // namespace etchwork
