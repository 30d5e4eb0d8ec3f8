// A board from its outline to its films, as the user's guide walks it: an outline typed into a
// copy of NEWBOARD.ALA, the demo's wirelist, automatic placement, routing, the clearance check,
// the films and the drill tape, all by the menus.

#include <set>

#include "support/board_judge.h"
#include "support/gerber_reader.h"
#include "support/journey.h"
#include "support/tape_reader.h"

namespace etchwork {
namespace {

using testing::IsEmpty;
using testing::Not;

// What the user makes of NEWBOARD.ALA: the same board, 4.8 by 3.6 inches.
constexpr char kOutline[] = R"(000,L3,PATTERN,I,I,B,-2.400,-1.800,2.400,1.800
400, 1,MAINPAGE, 0,.000,.000, 0,-2.400,-1.800,2.400,1.800
401,-2.400,-1.800
401,-2.400,1.800
401,2.400,1.800
401,2.400,-1.800
401,-2.400,-1.800
999
)";

// The scripts share one journey, and each starts on the screen where the one before it stopped.
// This one ends by entering the board editor, where the next picks "Place". The name mismatch is
// expected, because the board is PATTERN and the wirelist DEMO.
constexpr char kOutlineAndParts[] = R"(
  expect program JOVANTIK
  field "Board editor"
  pick "ASCII file"
  pick "Load"
  field "PATTERN"
  field "YES"
  expect program LAYOUT

  pick "Wirelist"
  field "NO"                    # Not the wirelist named after the board,
  field "DEMO"                  # but the demo's.
  field "YES"
  expect "Wirelist NAME: <DEMO> not equal Database NAME: <PATTERN>"
  field "Continue"
  expect program JOVANTIK
  field "Board editor"
)";

// Both clearances are set before the automatic placement is started.
constexpr char kPlacing[] = R"(
  pick "Place"
  expect program MURDANE1
  pick "X clearance"
  type ".125"
  pick "Y clearance"
  type ".125"
  pick "Autoplace"
  expect program MURDANE3
  pick "Start"
  expect "Placement is completed"
  pick "Return"
  pick "To LAYOUT"
  expect program LAYOUT
)";

// Routing has to reach 100 percent first; the check then runs on the two copper layers picked for
// it.
constexpr char kRoutingAndChecking[] = R"(
  pick "Autorouter"
  pick "Default"
  pick "Run"
  expect "Strategy is completed"
  pick 7 1
  pick 1 1
  pick "Status"
  expect "100.00 %"
  pick "Quit"
  pick "To LAYOUT"

  pick "Check"
  pick "COMP.LAYER"
  pick "SOLD.LAYER"
  pick "Run check"
  expect "All selected layers CHECKED"
  pick "To LAYOUT"
)";

// Six layers are picked, and the test later reads one film for each. The script stops in BRELVAN,
// so the next one must first go back to LAYOUT.
constexpr char kFilmsAndTape[] = R"(
  pick "Start menu"
  field "Postprocessing"
  pick "DEF.ARTWRK"
  pick "BATCH"
  pick "A"
  pick "Done"
  pick "Layers"
  pick "COMP.PRINT"
  pick "COMP.MASK"
  pick "COMP.LAYER"
  pick "SOLD.LAYER"
  pick "SOLD.MASK"
  pick "SOLD.PRINT"
  pick "Done"
  pick "Return"
  pick 18 7
  pick "Yes"
  expect "Last created file NO.: 15"
  pick "Continue"

  pick "NC drill"
  pick "Disk file"
  pick "Make tape"
  field "Continue"
  field "NO"
  pick "Return"
  expect program BRELVAN
)";

// Turns true widths back on before saving; the test reads that parameter at the end.
constexpr char kKeeping[] = R"(
  pick "To LAYOUT"
  pick "True width"             # The drill tape left thin lines on.
  pick 53 1
  pick "Start menu"
  field "Save board"
  key Enter
  expect "Saved C:\\DATA\\PATTERN.FLA"
)";

// The holes of pads and vias, in mils from the board's lower left corner.
std::multiset<std::pair<int, int>> DrilledHoles(Kernel& kernel) {
  // The outline must exist here. With the corner at (-2400, -1800), a pad at (-1900, 300) becomes
  // (500, 2100).
  const Point corner = kernel.GetBoardOutline()->box.least;
  // A multiset, so that two holes at one spot count twice and the order of drilling does not
  // matter.
  std::multiset<std::pair<int, int>> holes;
  const auto drill = [&](Point at) { holes.emplace(at.x - corner.x, at.y - corner.y); };
  for (const Component& component : kernel.Components()) {
    for (const PadRecord& pad : kernel.ComponentPins(component.id)) {
      if (pad.sizes.hole > 0) drill(pad.at);
    }
  }
  // Vias share one default hole size, so at zero none of them is drilled.
  if (kernel.GetViaDefaults().hole > 0) {
    for (const Via& via : kernel.Vias()) drill(via.at);
  }
  return holes;
}

TEST(FirstBoard, GoesFromAnOutlineToItsFilmsAndDrillTape) {
  Journey journey({.files = {{"C:\\DATA\\PATTERN.ALA", kOutline}}});
  Kernel& kernel = journey.kernel();

  // Each Play must succeed before the next, as a script that stops early leaves the wrong menu
  // open.
  ASSERT_TRUE(journey.Play(kOutlineAndParts));
  EXPECT_EQ(kernel.CountComponents().count, 30);
  ASSERT_TRUE(journey.Play(kPlacing));
  ASSERT_TRUE(journey.Play(kRoutingAndChecking));
  // The program has already reported its own check; this judges the resulting board from the
  // kernel.
  const Verdict verdict = JudgeBoard(kernel);
  EXPECT_THAT(verdict.faults, IsEmpty());
  EXPECT_EQ(verdict.open_connections, 0);

  ASSERT_TRUE(journey.Play(kFilmsAndTape));
  // The board's name is cut to six letters, so that with the two-digit layer number it fills the
  // eight characters of a DOS file name.
  for (const std::string layer : {"00", "01", "02", "13", "14", "15"}) {
    const gerber::Film film = gerber::ReadFilm(journey.Read("C:\\DATA\\PATTER" + layer + ".GBR"));
    EXPECT_THAT(film.complaints, IsEmpty()) << layer;
    EXPECT_THAT(film.draws, Not(IsEmpty())) << layer;
  }
  EXPECT_EQ(ReadTapeHoles(journey.Read("C:\\DATA\\PATTERN.NCD")), DrilledHoles(kernel));

  ASSERT_TRUE(journey.Play(kKeeping));
  EXPECT_NE(kernel.GetParameter(kParamDisplayToggles.true_widths), 0);
  EXPECT_TRUE(journey.Exists("C:\\DATA\\PATTERN.FLA"));
}

}  // namespace
}  // namespace etchwork
