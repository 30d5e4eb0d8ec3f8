/*
 * Runs the pen plot program by scripts and reads the plots back pen by pen. Since each group of
 * artwork can have a pen of its own, the box around what one pen draws tells where that group
 * went. The program gets its settings from PLOTT.PRM, from the menus, or from a request file with
 * a setup file beside it, and the tests cover all three ways. Expected boxes are worked out as
 * scale times the distance from the outline's corner, plus the offset, at 1016 units to the inch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plotting/drill/drill_journey.h"
#include "plotting/drill/pen_reader.h"
#include "plotting/pen_plot/plot_job.h"
#include "support/disk_limit.h"

namespace etchwork::plotting {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr char kPlotFile[] = "C:\\DATA\\DEMO.QDN";
constexpr char kRequestFile[] = "C:\\BOLMIR.RQT";
constexpr char kRequest[] = "DEMO,C:\\DATA,DEMO,0\r\n";
constexpr char kSetupFile[] = "C:\\DATA\\DEMO.BMR";
// Ends with a line break, so that further steps can be appended directly.
const std::string kSetUp = "pick 10 11\n pick 2 11\n pick 2 1\n";

std::string Times(int count, const std::string& text) {
  return count == 0 ? "" : text + Times(count - 1, text);
}

// Every layer has pen 3, the vias 4 and the outline 5.
std::string SetupText(const std::string& scale_sheet_and_offset) {
  // The first number of the argument is the scale, where 0 asks for the largest that fits. The
  // sheet's width and height follow, then the offset in x and y, all in inches.
  return "1,2,0,0,0\r\n" + scale_sheet_and_offset + "\r\n" + Times(16, "1,3\r\n") +
         "0,0\r\n1,4\r\n1,5\r\n";
}

// The drill tests' board, with a trace on the component layer.
class PenJourney : public DrillJourney {
 public:
  PenJourney() : DrillJourney("QUILDEN") {
    // The ends are (250, 250) and (1000, 750) mils from the outline's corner.
    BoardMaker(kernel()).AddTrace({}, {{{-250, -50}}, {{500, 450}}});
  }
};

TEST(PenPlot, DrawsEachLayerWithItsPenAndRestoresTheView) {
  PenJourney journey;
  Kernel& kernel = journey.kernel();
  // The symbol has to exist, as the test ends by checking that it has not been left hidden.
  kernel.CreateSymbol("@DES", kDesignNotesSymbol);
  const int colour = kernel.GetLayerShown(Layer::kComponent).colour;
  ASSERT_TRUE(
      journey.Play(kSetUp + "pick 9 9\n expect \"Created file: C:\\\\DATA\\\\DEMO\"\n pick 8 1"));
  // The file starts with 16 pairs, each an on or off value and a pen, and seven more settings
  // follow.
  EXPECT_EQ(journey.Read("C:\\PLOTT.PRM"), Times(32, " 1 ,") + "1,1,1,1,1,1,0\r\n");
  EXPECT_THAT(journey.Read(kPlotFile), StartsWith("IN;VS35;SP1;"));
  EXPECT_THAT(journey.Read(kPlotFile), EndsWith("PU;SP0;"));
  // The board of 2000 by 1000 mils at scale 1, without an offset.
  EXPECT_EQ(BoxOfPen(journey.Read(kPlotFile), 1), (Box{{0, 0}, {2032, 1016}}));

  ASSERT_TRUE(journey.Play(R"(
    pick 0 11
    type "2"
    pick 4 15
    type "1"
    expect "Placed O.K"
    pick 5 7
    pick 101 15
    expect "Assign PEN for: COMP.LAYER"
    pick 102 14
    pick 101 1
    pick 5 3
    pick 104 13
    pick 16 10
    pick 0 1
    pick 10 1
    field 7
    pick 10 11
    pick 9 9
    pick 7 2
    pick 8 1
    pick 0 1
  )"));
  const std::string plot = journey.Read(kPlotFile);
  // Now at scale 2 with an offset of 1 inch in x: 1016 + 2 * 2032 = 5080. The trace on pen 3
  // starts at 1000 + 2 * 250 = 1500 mils, which is 1524 units.
  EXPECT_EQ(BoxOfPen(plot, 1), (Box{{1016, 0}, {5080, 2032}}));
  EXPECT_EQ(BoxOfPen(plot, 3), (Box{{1524, 508}, {3048, 1524}}));
  // This is the pad at (0, 200): 1000 + 2 * 500 = 2000 mils, or 2032 units. The via would be at
  // 4064.
  EXPECT_EQ(BoxOfPen(plot, 4).Centre(), (Point{2032, 1016}));
  ExpectReadableByHp2xx(journey.LinuxPath(kPlotFile));
  EXPECT_EQ(kernel.GetLayerShown(Layer::kComponent).colour, colour);
  EXPECT_EQ(kernel.GetSymbol(kDesignNotesSymbol)->flags & kSymbolHidden, 0);
  EXPECT_EQ(kernel.GetCurrentPage().id, kBoardPage);
}

TEST(PenPlot, SettingsItCannotUseGiveWayToTheDefaults) {
  const std::string defaults = Times(32, " 1 ,") + "1,1,1,1,1,1,0\r\n";
  // Each text has a single impossible value: 3 as the last setting, pen 16 in the first pair, or
  // -1 as the last but one. The whole file is then written anew with the defaults.
  for (const std::string& impossible : {Times(32, " 1 ,") + "1,1,1,1,1,1,3\r\n",
                                        " 1 , 16 ," + Times(30, " 1 ,") + "1,1,1,1,1,1,0\r\n",
                                        Times(32, " 1 ,") + "1,1,1,1,1,-1,0\r\n"}) {
    PenJourney journey;
    journey.Write("C:\\PLOTT.PRM", impossible);
    ASSERT_TRUE(journey.Play(""));
    EXPECT_EQ(journey.Read("C:\\PLOTT.PRM"), defaults) << impossible;
  }
}

TEST(PenPlot, FitsMovesAndRefuses) {
  // The width allows (11 - 0.5) / 4 = 2.625 and the height (8.5 - 0.5) / 3, about 2.667. The
  // smaller one counts.
  EXPECT_DOUBLE_EQ(FormfitScale({{.sheet = {11, 8.5}}, {0.5, 0.5}}, {4000, 3000}), 2.625);

  PenJourney journey;
  // An offset of 11 inches uses up the whole width of the sheet, so scale 0, which asks for the
  // best fit, is refused. Once the clicks have moved the offset to (1, 0.5), the same answer gives
  // (11 - 1) / 2 = 5.
  ASSERT_TRUE(journey.Play(kSetUp + R"(
    pick 4 15
    type "11.1"
    expect "Out of Range !!"
    pick 4 15
    type "11"
    expect "Plotter area too small"
    pick 0 11
    type "0"
    expect "Out of Range !!"
    expect "s:1.00"
    pick 0 17
    click 8300 2200
    click 3250 2375
    expect "Placed O.K"
    pick 0 11
    type "0"
    expect "s:5.00"
    expect "Placed O.K"
    pick 0 12
    pick 2 7
    pick 2 1
  )"));
  EXPECT_EQ(ReadPlotJob(journey.kernel())->offset, (Inches{1, 0.5}));
  // The outline is no longer that of the board. It now reaches one sheet, 11 by 8.5 inches, to
  // either side of the origin.
  EXPECT_EQ(journey.kernel().GetBoardOutline()->box, (Box{{-11000, -8500}, {11000, 8500}}));
}

TEST(PenPlot, StopsForEachPenAndPlotsTheChosenNotes) {
  PenJourney journey;
  Kernel& kernel = journey.kernel();
  kernel.CreateSymbol("@DES", kDesignNotesSymbol);
  kernel.AddSymbolElement(kDesignNotesSymbol, SymbolElement::MakeLine({-1500, -300}, {-1500, 700},
                                                                      Layer::kSolderPrint, 0));
  kernel.AddSymbolElement(kDesignNotesSymbol,
                          SymbolElement::MakeLine({0, 0}, {0, 100}, Layer::kComponentPrint, 0));
  // Of the 16 pairs only the third is on, which is the component layer. The first, with pen 6, and
  // the last, with pen 7, are off. The 2 at the end differs from the default 0.
  journey.Write("C:\\PLOTT.PRM", "0,6,0,1,1,1," + Times(12, "0,1,") + "0,7,1,1,1,1,1,1,2\r\n");
  ASSERT_TRUE(journey.Play(kSetUp + R"(
    pick 3 9
    pick 15 14
    pick 9 9
    expect "STOP FOR PEN OR PAPER CHANGE"
    expect "Board outlines"
    pick 8 1
    expect "COMP.LAYER"
    pick 8 1
    expect "Entries"
    pick 8 1
    expect "Vias"
    pick 8 1
    expect "Penplotting time:"
  )"));
  // Of the two notes only the line on the solder print is drawn, with pen 7. It lies at x = -1500,
  // left of the board, and so becomes the zero of the plot.
  EXPECT_EQ(BoxOfPen(journey.PrinterBytes(), 7), (Box{{0, 0}, {0, 1016}}));
  EXPECT_TRUE(BoxOfPen(journey.PrinterBytes(), 6).IsEmpty());
}

TEST(PenPlot, StartsAfreshAfterF10AndAFullDisk) {
  PenJourney journey;
  journey.Write(kRequestFile, kRequest);
  // Dropping the first five characters and putting 1,2,1 in front changes just the third value
  // from 0 to 1. With it the plot stops before the board outlines, which gives F10 its moment.
  journey.Write(kSetupFile, "1,2,1" + SetupText("1,11,8.5,0,0").substr(5));
  const int colour = journey.kernel().GetLayerShown(Layer::kSolder).colour;
  ASSERT_TRUE(journey.Play("expect \"Board outlines\"\n key F10\n expect \"Load board\""));
  // The request is gone although its plot was cancelled, so a new start does not repeat it.
  EXPECT_FALSE(journey.Exists(kRequestFile));
  EXPECT_EQ(journey.kernel().GetLayerShown(Layer::kSolder).colour, colour);

  // The limit begins only here, after the first run has written its files, and holds to the end of
  // the test.
  const DiskLimit limit(20);
  ASSERT_TRUE(journey.Play(R"(
    pick 10 11
    pick 9 9
    pick 7 2
    expect " DISK OUTPUT ERROR: 61"
    pick 8 1
    expect "Load board"
  )"));
}

TEST(PenPlot, LoadsAndPlotsTheRequestedBoard) {
  PenJourney source;
  // Scale 3 is saved with the board. The setup file of the request has to prevail over it below.
  ASSERT_TRUE(source.Play(kSetUp + "pick 0 11\n type \"3\"\n pick 0 1"));
  ASSERT_TRUE(source.kernel().SaveDatabase("C:\\DATA\\DEMO.FLA"));

  Journey journey({.files = {{"C:\\DATA\\DEMO.FLA", source.Read("C:\\DATA\\DEMO.FLA")},
                             {kRequestFile, kRequest},
                             {kSetupFile, SetupText("0,5,8,1,.5")},
                             {kPlotFile, "old"}}});
  ASSERT_TRUE(
      journey.Play("field 7\n expect \"OverwritingDEMO\"\n pick 8 1\n expect program JOVANTIK"));
  const std::string plot = journey.Read(kPlotFile);
  EXPECT_THAT(plot, StartsWith("IN;VS10;"));
  // Scale 0 on a sheet of 5 by 8 inches with offset (1, 0.5) gives the smaller of 4 / 2 and 7.5 /
  // 1, which is 2. The right edge is thus 1016 + 2 * 2032 = 5080.
  EXPECT_EQ(BoxOfPen(plot, 5), (Box{{1016, 508}, {5080, 2540}}));
  EXPECT_EQ(BoxOfPen(plot, 4).Centre(), (Point{4064, 1524}));
  EXPECT_FALSE(journey.Exists(kRequestFile));
}

TEST(PenPlot, StartsAsUsualAfterABadRequest) {
  // In turn: an impossible last field, a board name that leads out of its folder, an offset that
  // leaves no width to fit the board into, and a setup that breaks off after its first line. None
  // of them may leave a message or a plot.
  const std::pair<std::string, std::string> kCases[] = {
      {"DEMO,C:\\DATA,DEMO,3", SetupText("1,11,8.5,0,0")},
      {"DEMO,C:\\DATA,..\\DEMO,0", SetupText("1,11,8.5,0,0")},
      {kRequest, SetupText("0,11,8.5,11,0")},
      {kRequest, "1,7,0"},
  };
  for (const auto& [request, setup] : kCases) {
    PenJourney journey;
    journey.Write(kRequestFile, request);
    journey.Write(kSetupFile, setup);
    ASSERT_TRUE(journey.Play("expect \"Load board\""));
    EXPECT_EQ(journey.MessageLine(), "");
    EXPECT_FALSE(journey.Exists(kPlotFile));
  }

  // This request is well formed but its board does not exist. Here the user does get a message,
  // and after Enter the program goes on with no board.
  Journey without_board({.files = {{kRequestFile, "NONE,C:\\DATA,NONE,0"}}});
  ASSERT_TRUE(without_board.Play(R"(
    field 7
    expect "Can't load"
    key Enter
    pick 10 11
    expect "Board undefined"
  )"));
}

}  // namespace
}  // namespace etchwork::plotting
