// The demo's pattern generator, from an empty board to films, tape and lists, the way a designer
// goes: every step through the menus, each output then held against the board.

#include <algorithm>
#include <string>

#include "journeys/road_judges.h"
#include "platform/text.h"
#include "support/board_judge.h"
#include "support/board_texts.h"
#include "support/journey.h"
#include "support/run_tool.h"

namespace etchwork::journeys {
namespace {

using testing::IsEmpty;

// The shipped empty board is 4 by 3 inches; the thirty parts of the demo want 4.8 by 3.6. The
// designer copies it under a name of the board's own and moves the corners in a text editor.
std::string OutlineOfTheNewBoard(Journey& journey) {
  std::string board = journey.Read("C:\\DATA\\NEWBOARD.ALA");
  for (const auto& [from, to] :
       {std::pair{"NEWBOARD", "PATTERN"}, {"2.000", "2.400"}, {"1.500", "1.800"}}) {
    for (std::size_t at; (at = board.find(from)) != std::string::npos;) {
      board.replace(at, std::string_view(from).size(), to);
    }
  }
  return board;
}

// From the start menu into the board editor, where the edited copy is read in.
constexpr std::string_view kLoadTheOutline = R"(
  field "Board editor"
  pick "ASCII file"
  pick "Load"
  field "PATTERN"     # In the file window,
  field "YES"         # and take it.
  expect "ASCII Database Load Completed O.K."
)";

// The schematic's wirelist brings the parts and their nets. It was drawn as DEMO, so the import
// warns of the other name before it goes on, and ends in the start menu.
constexpr std::string_view kImportTheWirelist = R"(
  pick "Wirelist"
  expect "LAYOUT WIRELIST UPDATE"
  field "NO"          # The wirelist is not named after the board:
  field "DEMO"        # pick it in the file window,
  field "YES"         # and take it.
  expect "Wirelist NAME: <DEMO> not equal Database NAME: <PATTERN>"
  field "Continue"
  expect program JOVANTIK
  field "Board editor"
)";

// The interactive placer keeps the placement settings; its Autoplace hands them to the automatic
// placer, which places every part that is not fixed.
constexpr std::string_view kPlaceAutomatically = R"(
  pick "Place"
  expect program MURDANE1
  pick "Autoplace"
  expect program MURDANE3
  pick "Start"
  expect "Placement is completed"
  pick "Return"
  expect program MURDANE1
  pick "To LAYOUT"
)";

// The autorouter with its default strategy, and a look at its status before leaving.
constexpr std::string_view kRoute = R"(
  pick "Autorouter"
  expect program KESTRAVO
  pick "Default"      # In Setup, Strategy: the default strategy,
  pick "Run"          # run at once.
  pick 7 1            # Back from the strategy,
  pick 1 1            # and from the setup.
  pick "Status"
)";

constexpr std::string_view kLeaveTheRouter = R"(
  pick 1 1            # Back from the status.
  pick "To LAYOUT"
  expect program LAYOUT
)";

// By hand, in the component editor: R2 is to be 4K7. The Value tool takes a click on the part.
std::string ChangeTheValueOfR2(Kernel& kernel) {
  const Point pin = kernel.GetComponentPin({kernel.FindComponent("R2")->id, 1})->at;
  return R"(
    pick "Components"
    expect program HUXMERI
    pick "Value"
    click )" +
         std::to_string(pin.x) + " " + std::to_string(pin.y) + R"(
    type "4K7"
    pick "To LAYOUT"
    expect program LAYOUT
  )";
}

// The clearance check of both copper layers, with its shipped clearances.
constexpr std::string_view kCheckClearances = R"(
  pick "Check"
  pick 105 15         # COMP.LAYER
  pick 105 4          # SOLD.LAYER
  pick "Run check"
  expect "All selected layers CHECKED"
)";

// Post-processing: a batch of six films, both copper layers with their masks and prints, on an A4
// sheet; then the drill tape to a file, and the pick-and-place list.
constexpr std::string_view kMakeFilmsTapeAndList = R"(
  pick "Start menu"
  field "Postprocessing"
  pick "BATCH"        # A batch asks for its sheet first:
  pick 2 11           # A4.
  pick "Done"
  pick "Layers"
  pick 102 17         # COMP.PRINT
  pick 102 16         # COMP.MASK
  pick 102 15         # COMP.LAYER
  pick 102 4          # SOLD.LAYER
  pick 102 3          # SOLD.MASK
  pick 102 2          # SOLD.PRINT
  pick 102 1          # Done.
  pick "Return"
  pick 18 7           # Generate.
  expect "Sure to plot this Artwork Layout"
  pick 7 2            # Yes.
  pick 8 1            # Continue after the notice.

  pick "NC drill"
  pick "Disk file"
  pick "Make tape"
  expect "TAPE READY"
  field 1             # Continue to the count of holes,
  expect "Drill Template Plot required"
  field 2             # and no template plot.
  pick "Return"
  expect program BRELVAN

  pick "Pick&place"
  pick "Write file"
  expect "Generic P&P Output Terminated O.K."
  pick "Return"
  pick "To LAYOUT"
)";

// A drawing for the mechanical designer, with thin lines.
constexpr std::string_view kExportDxf = R"(
  pick "DXF export"
  pick 24 15          # File:
  type "PATTERN"
  pick "Save"
  expect "DXF Database Save Completed O.K."
  pick "To LAYOUT"
)";

// The board, with all it now holds, is saved under its name, and opened again.
constexpr std::string_view kSave = R"(
  pick "Start menu"
  field "Save board"
  type "PATTERN"
  expect "Saved C:\\DATA\\PATTERN.FLA"
)";

constexpr std::string_view kReopen = R"(
  field "Open board"
  field "PATTERN"
  field "YES"
  expect "4.800 x 3.600 inch"  # The start menu tells the board's size.
)";

// The check's menus of the trace-trace and pad-trace tests show their clearance as "C >.008"".
constexpr int kTrackToTrack = 37;
constexpr int kPadToTrack = 38;

double ClearanceShown(Kernel& kernel, int menu) {
  const std::string caption = kernel.GetCaption({menu, 8});
  return std::stod(caption.substr(caption.find('>') + 1)) * 1000;
}

std::string FilmPath(int layer) {
  return "C:\\DATA\\PATTER" + std::to_string(100 + layer).substr(1) + ".GBR";
}

TEST(WholeRoad, FromAnEmptyBoardToFilmsTapeListsDrawingAndBackAgain) {
  Journey journey;
  Kernel& kernel = journey.kernel();
  journey.Write("C:\\DATA\\PATTERN.ALA", OutlineOfTheNewBoard(journey));
  ASSERT_TRUE(journey.Play(kLoadTheOutline));
  ASSERT_TRUE(journey.Play(kImportTheWirelist));
  EXPECT_EQ(kernel.CountComponents().count, 30);

  ASSERT_TRUE(journey.Play(kPlaceAutomatically));
  EXPECT_TRUE(PlacedApart(kernel));

  ASSERT_TRUE(journey.Play(kRoute));
  // The router leaves a connection of the demo, or two, open; the board judge must count as many.
  const int unrouted = std::stoi(TrimmedLeft(kernel.GetCaption({5, 9})));
  EXPECT_LE(unrouted, 2);
  ASSERT_TRUE(journey.Play(kLeaveTheRouter));
  const Verdict routed = JudgeBoard(kernel);
  EXPECT_THAT(routed.faults, IsEmpty());
  EXPECT_EQ(routed.open_connections, unrouted);

  ASSERT_TRUE(journey.Play(ChangeTheValueOfR2(kernel)));
  EXPECT_EQ(Trimmed(kernel.ComponentValueText(kernel.FindComponent("R2")->id)), "4K7");

  ASSERT_TRUE(journey.Play(kCheckClearances));
  // It marks nothing, and the board judge agrees: no track or via is nearer to foreign copper.
  EXPECT_EQ(kernel.Texts(WithBits(kTextErrorMark)).ToVector().size(), 0U);
  EXPECT_GE(routed.least_gap,
            std::max(ClearanceShown(kernel, kTrackToTrack), ClearanceShown(kernel, kPadToTrack)));
  ASSERT_TRUE(journey.Play("pick \"To LAYOUT\""));

  ASSERT_TRUE(journey.Play(kMakeFilmsTapeAndList));
  for (const int film : {0, 1, 2, 13, 14, 15}) {
    const ToolRun gerbv = RunTool(
        {"gerbv", "--export=rs274x", "--output=/dev/null", journey.LinuxPath(FilmPath(film))});
    EXPECT_EQ(gerbv.status, 0) << film << gerbv.errors;
    EXPECT_EQ(gerbv.errors, "") << film;
  }
  EXPECT_TRUE(LayerOnFilm(kernel, Layer::kComponent, journey.Read(FilmPath(2))));
  EXPECT_TRUE(LayerOnFilm(kernel, Layer::kSolder, journey.Read(FilmPath(13))));
  EXPECT_TRUE(LayerOnFilm(kernel, Layer::kComponentMask, journey.Read(FilmPath(1))));
  EXPECT_TRUE(LayerOnFilm(kernel, Layer::kSolderMask, journey.Read(FilmPath(14))));
  EXPECT_TRUE(DrilledWhole(kernel, journey.Read("C:\\DATA\\PATTERN.NCD")));
  EXPECT_TRUE(ListedForPlacing(kernel, journey.Read("C:\\DATA\\PATTERN.P&P")));

  ASSERT_TRUE(journey.Play(kExportDxf));
  EXPECT_TRUE(DrawnInDxf(kernel, journey.LinuxPath("C:\\DATA\\PATTERN.DXF")));

  ASSERT_TRUE(journey.Play(kSave));
  const auto contents = [&] {
    return std::tuple(BoardContents(kernel), NetTexts(kernel), TraceTexts(kernel));
  };
  const auto saved = contents();
  kernel.ClearDatabase();  // As after a new start of the suite.
  ASSERT_TRUE(journey.Play(kReopen));
  EXPECT_EQ(contents(), saved);
}

}  // namespace
}  // namespace etchwork::journeys
