/*
 * Drives the program WISTAMER on a small board through scripted picks, then reads back the files
 * it writes under C:\DATA and compares parts of their text. The fixture builds the board first,
 * and the tests add symbols or files before they call Play, since a script acts on what is there
 * when it starts. A later script in the same test goes on from where the one before ended. Some
 * tests follow the control on into PESTROVA, SIRMAK or JOVANTIK.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/board_maker.h"
#include "support/disk_limit.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kParameters[] = "C:\\TARVEN.PRM";
constexpr char kRequest[] = "C:\\TARVEN.RQT";

// A square pad, a trace from it to a via, and on from there on the solder side: all in the net N1.
class GenericFiles : public testing::Test, public Journey {
 protected:
  GenericFiles() : Journey({.board = "NEWBOARD.ALA", .program = "WISTAMER"}) {
    kernel().RenamePage(kBoardPage, "DEMO");
    kernel().SetViaDefaults({50, 60, 55, 60, 45, 28});
    // Plots count from the lower left corner of this outline, so a board point moves by 500, 300:
    // the pad at 0,200 is written as 500, 500 and the far corner as 2000, 1000.
    maker.SetOutline(Box{{-500, -300}, {1500, 700}});
    pin = maker.AddPin({0, 200}, {.component_layer = 62, .solder_layer = 70, .hole = 32});
    kernel().RenameComponent(pin.component, "R1");
    maker.AddTrace(maker.AddNetOf({pin}), {{{0, 200}, Layer::kComponent, false, 12},
                                           {{1000, 200}, Layer::kSolder, true, 20},
                                           {{1000, 600}, Layer::kSolder}});
  }

  void AddElement(SymbolId symbol, const SymbolElement& element) {
    if (!kernel().GetSymbol(symbol)) kernel().CreateSymbol("", symbol);
    EXPECT_TRUE(kernel().AddWholeElement(symbol, element));
  }

  void SelectCopperLayers() { Write(kParameters, "0,0,1,0,0,0,0,0,0,0,0,0,0,1,0,0\r\n"); }

  // After its first line the setup holds one line for each layer, counted from 0: layer 2 is
  // plotted with N1 as its reference net, layer 0 without one, and the rest not at all.
  void Request(std::string_view request, std::string_view first_line) {
    Write(kRequest, request);
    std::string setup = std::string(first_line) + "\r\n1\r\n0\r\n1,N1\r\n";
    for (int layer = 3; layer < kLayerCount; ++layer) setup += "0,\r\n";
    Write("C:\\DATA\\DEMO.TVR", setup);
  }

  // With a bar in place of each carriage return.
  std::string Plot(const std::string& name) {
    std::string text = Read("C:\\DATA\\" + name);
    std::ranges::replace(text, '\r', '|');
    return text;
  }

  // The symbol must exist: its flags are read straight from what GetSymbol returns.
  bool IsHidden(SymbolId symbol) { return kernel().GetSymbol(symbol)->flags & kSymbolHidden; }

  BoardMaker maker{kernel()};
  PinId pin;
};

TEST_F(GenericFiles, EachSegmentIsOnTheLayerOfItsFirstPoint) {
  kernel().SetParameter(kParamDisplayToggles.true_widths, 1);
  ASSERT_TRUE(Play(R"(
    pick 10 12
    pick 0 17
    pick 101 15
    pick 101 4
    pick 101 1
    pick 0 7
    pick 7 2
    expect "Created files:  3"
    pick 8 1
    pick 0 1
    pick 10 1
  )"));

  // V=.050 is the via's size on this side, and the trace stops at the via because its second
  // segment belongs to the solder layer. No reference net is chosen here, so pads, vias and traces
  // end in 0.
  EXPECT_EQ(Plot("DEMO.VCL"),
            "(LAYOUT,DEMO,UNIT= 1000,XMAX= 2000,YMAX= 1000,LAYER=COMP.LAYER|"
            "(BOARD|(OUTLINES| 0, 0| 2000, 0| 2000, 1000| 0, 1000| 0, 0|)END OUTLINES|)END BOARD|"
            "(PADS|*R1| 500, 500,.062,.032,1,0|)END PADS|"
            "(VIAS,D=.050,H=.028| 1500, 500,0|)END VIAS|"
            "(TRACES| 500, 500, 1500, 500,P=.062,V=.050,.012,x,0|)END TRACES|"
            "(TEXTS|)END TEXTS|)END LAYOUT,DEMO|######|");
  EXPECT_THAT(Plot("DEMO.VSL"), HasSubstr("(TRACES| 1500, 500, 1500, 900,V=.055,B,.020,x,0|)END"));
  EXPECT_THAT(Plot("DEMO.VCP"), HasSubstr(")END BOARD|(CPRINT|"));

  EXPECT_EQ(Read(kParameters),
            " 1 , 0 , 1 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 1 , 0 , 0 \r\n");
  EXPECT_TRUE(kernel().GetLayerShown(Layer::kSolderPrint).shown);
  EXPECT_NE(kernel().GetLayerShown(Layer::kComponent).colour, 0);
  EXPECT_EQ(kernel().GetParameter(kParamDisplayToggles.true_widths), 1);

  ASSERT_TRUE(Play("field 5\n pick 10 12\n pick 0 7\n pick 7 2\n expect \"Created files:  3\""));
}

TEST_F(GenericFiles, ReferenceNetAndMaskAreMarked) {
  SelectCopperLayers();
  maker.AddPin({300, 0}, kComponentSidePad, true);
  // The tab starts at -10,0 from the pin, which gives 490, 500 in the plot, and its height of -80
  // stays negative there.
  SymbolElement tab = SymbolElement::MakeRectangle({-10, 0}, {20, -80}, Layer::kComponent, 0);
  tab.link = -1;
  AddElement(kernel().GetComponent(pin.component)->symbol, tab);
  AddElement(CopperAreaSymbol(2),
             SymbolElement::MakeArc({{}, 100, 360, -180}, Layer::kComponent, 9));
  // The mask ends at x 1600, beyond the outline's 1500, and so sets XMAX: 1600 + 500 = 2100.
  AddElement(kAirgapMaskSymbol, SymbolElement::MakeLine({}, {1600, 0}, Layer::kComponent, 40));
  kernel().CreateText({}, "I", {Layer::kComponent});

  ASSERT_TRUE(Play(R"(
    pick 10 12
    pick 0 11
    pick 101 17
    expect "<COMP.PRINT> is not trace layer"
    pick 101 15
    type "NOSUCH"
    expect "<NOSUCH> undefined"
    pick 101 15
    type "N1"
    pick 101 1
    pick 2 10
    expect "Function Inactive For This Layer"
    pick 0 7
    pick 7 2
    pick 8 1
    pick 0 1
    pick 10 9
    expect program PESTROVA
  )"));

  // In pads, vias and traces the last number is 0 for other nets, 1 for the reference net and 2
  // for the mask. The pad at 800, 300 has its copper on the other side, hence .000 here and .050
  // in the solder file.
  for (const char* part : {"XMAX= 2100", "| 500, 500,.062,.032,1,1|", "| 800, 300,.000,.000,",
                           "| 1500, 500,1|", "V=.050,.012,x,1|", "| 490, 500, 20,-80,R,R,.000,x,1|",
                           "| 500, 300, 360,-180,A,A,.009, 100,0|",
                           "| 500, 300, 2100, 300,B,B,.040,x,2|", "(TEXTS|L,"}) {
    EXPECT_THAT(Plot("DEMO.VCL"), HasSubstr(part));
  }
  EXPECT_THAT(Plot("DEMO.VSL"), HasSubstr("| 800, 300,.050,.000,"));
  // N1 became the reference net of the component layer alone, so no item of the solder file may
  // carry the mark.
  EXPECT_THAT(Plot("DEMO.VSL"), Not(HasSubstr(",1|")));
  EXPECT_THAT(Plot("DEMO.VSL"), HasSubstr("(TEXTS|)END"));
  EXPECT_TRUE(IsHidden(kAirgapMaskSymbol));
}

TEST_F(GenericFiles, NotesWidenAPrintLayerWhileTheyAreShown) {
  // The note starts 200 to the left of the outline, which moves the plot's origin to x -700: the
  // width becomes 1500 + 700 = 2200, and the note runs from 0 to 700.
  AddElement(kDesignNotesSymbol,
             SymbolElement::MakeLine({-700, 0}, {0, 0}, Layer::kComponentPrint, 0));
  ASSERT_TRUE(Play("pick 10 12\n pick 0 7\n pick 7 2\n pick 8 1"));
  EXPECT_THAT(Plot("DEMO.VCP"), HasSubstr("XMAX= 2200"));
  EXPECT_THAT(Plot("DEMO.VCP"), HasSubstr("|M,0,300|D,700,300|)END CPRINT"));

  ASSERT_TRUE(Play(R"(
    pick 2 10
    expect "Dimensions undefined"
    pick 3 8
    pick 0 7
    pick 7 2
  )"));
  EXPECT_THAT(Plot("DEMO.VCP"), HasSubstr("XMAX= 2000"));
  EXPECT_THAT(Plot("DEMO.VCP"), Not(HasSubstr(",300|)END CPRINT")));
}

// A board may reach beyond the usual area, as far as its coordinates do; its plot is written and
// printed like any other.
TEST_F(GenericFiles, ABoardBeyondTheUsualAreaIsPrintedToo) {
  maker.SetOutline(Box{{-20000, -300}, {20000, 700}});
  SelectCopperLayers();
  ASSERT_TRUE(Play("pick 10 12\n pick 0 7\n pick 7 2\n pick 8 1"));
  EXPECT_THAT(Plot("DEMO.VCL"), HasSubstr("XMAX= 40000,YMAX= 1000"));

  ASSERT_TRUE(Play(R"(
    pick 0 1
    pick 10 9
    expect program PESTROVA
    pick 102 15
    pick 20 10
    expect "Printerplotting completed"
  )"));
}

TEST_F(GenericFiles, OnlyWrittenFilesAreCounted) {
  SelectCopperLayers();
  Write("C:\\DATA\\DEMO.VCL", "kept");
  // With 7 1 the program asks before it replaces a file, and the second 7 1 declines, so only the
  // solder file counts. The name typed next would lead from C:\DATA to C:\OUT.VCL; it must end in
  // an error with nothing written.
  ASSERT_TRUE(Play(R"(
    pick 10 12
    pick 0 7
    pick 7 1
    expect "Overwrite: DEMO.VCL?"
    pick 7 1
    expect "Created files:  1"
    pick 8 1
    pick 0 3
    type "..\\OUT"
    pick 0 7
    pick 7 2
    expect "Created files:  0"
    pick 8 1
  )"));
  EXPECT_EQ(MessageLine(), "Disk error: 64");
  EXPECT_EQ(Plot("DEMO.VCL"), "kept");
  EXPECT_FALSE(Exists("C:\\OUT.VCL"));
}

TEST_F(GenericFiles, AFullDiskOrF10RestartsWithTheLayersAsTheyWere) {
  SelectCopperLayers();
  ASSERT_TRUE(Play("pick 10 12\n pick 0 7"));
  {
    // The block ends the limit before the next script, so that F10 stops the second run and not a
    // full disk.
    const DiskLimit limit(100);
    ASSERT_TRUE(Play("pick 7 2\n expect \"DISK OUTPUT ERROR: 61\""));
  }
  ASSERT_TRUE(Play("pick 8 1\n pick 10 12\n pick 0 7\n interrupt F10 200\n pick 7 2"));
  EXPECT_FALSE(Exists("C:\\DATA\\DEMO.VSL"));
  EXPECT_TRUE(kernel().GetLayerShown(Layer::kComponentPrint).shown);
  EXPECT_TRUE(Play("pick 10 1\n expect program JOVANTIK"));
}

TEST_F(GenericFiles, ARequestRunsWithTheSetupFileAndGoesOnToPrint) {
  AddElement(kDesignNotesSymbol,
             SymbolElement::MakeLine({-700, 0}, {0, 0}, Layer::kComponentPrint, 0));
  // The closing 1 sends the control on to PESTROVA once the files are done; with 0, as in the next
  // test, it goes to JOVANTIK.
  Request("DEMO,C:\\DATA,OUT,1\r\n", "0,0,0");
  ASSERT_TRUE(Play("expect \"Created files:  2\"\n pick 8 1\n expect program PESTROVA"));

  EXPECT_THAT(Plot("OUT.VCL"), HasSubstr("| 1500, 500,1|"));
  // The note would make this 2200. The setup leaves it out of the plot, yet it must be shown again
  // afterwards.
  EXPECT_THAT(Plot("OUT.VCP"), HasSubstr("XMAX= 2000"));
  EXPECT_FALSE(IsHidden(kDesignNotesSymbol));
  EXPECT_FALSE(Exists(kRequest));
}

TEST_F(GenericFiles, ARequestMayHaveTheMaskEditedFirst) {
  Request("DEMO,C:\\DATA,OUT,0\r\n", "1,0,1");
  ASSERT_TRUE(Play(R"(
    expect program SIRMAK
    pick "Back"
    expect program WISTAMER
    pick 10 12
    pick 8 1
    expect program JOVANTIK
  )"));
  EXPECT_TRUE(Exists("C:\\DATA\\OUT.VCL"));
  EXPECT_TRUE(IsHidden(kAirgapMaskSymbol));
}

TEST_F(GenericFiles, AMalformedSetupFileLeadsToTheMenu) {
  // The first line has one value where the other requests give three. The program then opens its
  // menu without a message and still knows the board, as the click on the pad shows.
  Request("DEMO,C:\\DATA,OUT,0\r\n", "0");
  ASSERT_TRUE(Play("expect program WISTAMER"));
  EXPECT_EQ(MessageLine(), "");
  EXPECT_FALSE(Exists("C:\\DATA\\OUT.VCL"));
  EXPECT_TRUE(Play("pick 11 2\n click 0 200\n expect \"In - N1\""));
}

}  // namespace
}  // namespace etchwork
