/*
 * Drives a minimal program built on LayoutModule to test what the module does on its own: view
 * changes, grids, display switches, distance readout and moves to other programs. RunProbe marks
 * the board as changed whenever WaitForCommand returns, so kParamBoardChanged tells whether a pick
 * was used up inside the module, 0, or handed to the program, 1. Successive Play calls in a test
 * go on from the state the earlier ones left.
 */
#include "modules/layout_module.h"

#include "modules/grids.h"
#include "modules/integrity.h"
#include "support/journey.h"

namespace etchwork {
namespace {

constexpr int kCommandMenu = 80;

// The smallest of modules: whatever is picked counts as a change of the board.
void RunProbe(Machine& machine) {
  Frame frame(machine, {.name = "PROBE", .traps = {kAllFunctionKeys}});
  frame.LoadMenuFiles("LAYOUT");
  // The figure is in tenths of a percent, so 125 is shown as 12.5%.
  LayoutModule module(frame, {.command_menu = kCommandMenu, .memory_used = [] { return 125; }});
  for (;;) {
    module.WaitForCommand();
    NoteBoardChanged(frame.kernel);
  }
}

class LayoutModuleTest : public testing::Test {
 protected:
  int Parameter(ByteParameter parameter) { return journey_.kernel().GetParameter(parameter); }

  Journey journey_{{.board = "NEWBOARD.ALA",
                    .program = "PROBE",
                    .programs = {{"PROBE", ProgramEntry(RunProbe)}}}};
};

TEST_F(LayoutModuleTest, KeepsTheIntegrityWordAndComesBackFromAnotherModule) {
  // Set before the program starts, so that it opens with the warning about front annotation.
  WriteIntegrityWord(journey_.kernel(), kSchematicChanged);
  ASSERT_TRUE(journey_.Play(R"(
    expect "SELECT FUNCTION   memory used - 12.5%"
    expect "Execute Front annotatation before any changes"
    pick 80 14
    key Alt-S
    expect "TEMBROK is not included"
    key Space
    expect program PROBE
  )"));
  // Noting the board change must add its bit and leave the schematic's bit standing.
  EXPECT_EQ(ReadIntegrityWord(journey_.kernel()), kSchematicChanged | kLayoutChanged);

  ASSERT_TRUE(journey_.Play("key Alt-R\n expect program LAYOUT"));
}

TEST_F(LayoutModuleTest, ZoomsByMenuOverviewAndKeys) {
  ASSERT_TRUE(journey_.Play("pick 50 12\n click 100 100"));
  EXPECT_EQ(Parameter(kParamViewZoom), 2);

  // Neither another item nor a click outside the usable area ends the overview.
  ASSERT_TRUE(journey_.Play("pick 50 4\n pick 50 1\n pick 50 13\n click 17000 0"));
  EXPECT_EQ(Parameter(kParamViewZoom), 2);
  ASSERT_TRUE(journey_.Play("click 500 0\n pick 50 1"));
  EXPECT_EQ(Parameter(kParamViewZoom), 5);

  ASSERT_TRUE(journey_.Play("key Alt-D\n key Alt-2\n key Alt-2"));
  EXPECT_EQ(Parameter(kParamViewZoom), 1);
  EXPECT_EQ(journey_.tones().back(), kBeep);

  ASSERT_TRUE(journey_.Play(R"(
    pick 50 6
    type "NOBODY"
    expect "NOBO UNDF."
  )"));
  // The name is cut to four characters before the search, hence NOBO in the message. None of the
  // picks above reached the program.
  EXPECT_EQ(Parameter(kParamBoardChanged), 0);
}

// F3 redraws, and a command that came with it is still carried out; a view pick is consumed.
TEST_F(LayoutModuleTest, RedrawsWithoutLosingTheCommandPickedMeanwhile) {
  ASSERT_TRUE(journey_.Play("interrupt F3\n pick 50 12\n pick 50 1"));
  EXPECT_EQ(Parameter(kParamBoardChanged), 0);
  ASSERT_TRUE(journey_.Play("interrupt F3\n pick 80 14"));
  EXPECT_EQ(Parameter(kParamBoardChanged), 1);
}

TEST_F(LayoutModuleTest, SetsGridsAndDisplaySwitches) {
  ASSERT_TRUE(journey_.Play(R"(
    pick 51 14
    pick 51 11
    type "1.5"
    expect "Gr:1.000"
    pick 51 7
    type ".0004"
    expect "Dt:.100"
    pick 53 16
    pick 55 10
    pick 100 4
  )"));
  // The typed 1.5 is held to 1.000 inch, which is 1000 units.
  EXPECT_EQ(CurrentGrid(journey_.kernel()), 1000);
  EXPECT_EQ(Parameter(kParamDisplayToggles.true_widths), 0);
  EXPECT_EQ(Parameter(kParamDisplayToggles.connections), 0);
  EXPECT_FALSE(journey_.kernel().GetLayerShown(Layer::kSolder).shown);
}

TEST_F(LayoutModuleTest, ReadsOutTheDistanceFromAReferencePoint) {
  ASSERT_TRUE(journey_.Play("move 100 100\n key F1\n key F2\n move 600 -150"));
  // The distance is not shown while the cursor moves; it takes the second F2. From 100 100 to 600
  // -150 that is 500 and -250.
  EXPECT_EQ(journey_.MessageLine(), "");
  ASSERT_TRUE(journey_.Play("key F2"));
  EXPECT_EQ(journey_.MessageLine(), R"(dX=.500"/12.700mm dY=-.250"/-6.350mm)");
}

}  // namespace
}  // namespace etchwork
