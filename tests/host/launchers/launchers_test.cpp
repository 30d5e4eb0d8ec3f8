// The start menu, the board view and the notice, as a user meets them.

#include <filesystem>

#include "host/services/kernel_state.h"
#include "modules/frame.h"
#include "modules/hand_over.h"
#include "modules/integrity.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::HasSubstr;
using testing::Not;

// In the place of a program: does its work, waits for a key and goes on.
Program StandIn(std::string name, std::string next, std::function<void(Kernel&)> work = {}) {
  // The entry copies its captures, since it runs long after this function has returned. The work
  // is done before the key wait, so a script that has seen `expect program` succeed can rely on
  // its results, and the script's next key sends the program on to `next`.
  return {std::move(name), ProgramEntry([=](Machine& machine) {
            Frame frame(machine, {});
            if (work) work(frame.kernel);
            frame.keyboard.ReadKeyBlocking();
            frame.ChainProgram(next);
          })};
}

SuiteSetup DemoAtStartMenu(ProgramTable programs = {}) {
  return {.board = "DEMO.ALA", .program = "JOVANTIK", .programs = std::move(programs)};
}

TEST(StartMenu, ANewBoardIsBegunSavedAndOpenedAgain) {
  Journey journey;
  // Without a board both programs must refuse with "Board undefined". The scripts of one journey
  // continue where the last one stopped, on the same kernel.
  ASSERT_TRUE(journey.Play(R"(
    field "Save board"
    expect "Board undefined"
    field "Board editor"
    pick "Traces"
    expect "Board undefined"
    pick "ASCII file"
    pick "Load"
    field "NEWBOARD"
    field "YES"
    expect "ASCII Database Load Completed O.K."
  )"));
  Kernel& kernel = journey.kernel();
  EXPECT_EQ(kernel.GetParameter(kParamLayoutUndefined), 0);
  EXPECT_EQ(kernel.SlotElements(kTraceWidthSlot).size(), 16U);

  ASSERT_TRUE(journey.Play(R"(
    pick "Start menu"
    field "Save board"
    type "mine"
    expect "Saved C:\\DATA\\MINE.FLA"
  )"));
  // With the memory emptied, the size and the name checked below can come only from MINE.FLA. The
  // two sizes agree: 4 x 25.4 is 101.6 and 3 x 25.4 is 76.2.
  kernel.ClearDatabase();
  ASSERT_TRUE(journey.Play(R"(
    field "Open board"
    field "MINE"
    field "YES"
    expect "4.000 x 3.000 inch"
    field "Units"
    expect "101.6 x 76.2 mm"
  )"));
  EXPECT_EQ(kernel.GetPageName(kBoardPage)->name, "MINE");
}

// A move of a component that leaves the board as it was opened.
void MoveAndBack(Kernel& kernel) {
  const ComponentId part = kernel.FindComponent("IC1")->id;
  const Point origin = kernel.GetComponentPlacement(part)->origin;
  kernel.MoveComponent(part, origin + Point{100, 0});
  kernel.MoveComponent(part, origin);
}

void MoveAway(Kernel& kernel) { kernel.MoveComponent(kernel.FindComponent("IC1")->id, {0, 0}); }

TEST(StartMenu, QuitsOnlyWhenTheBoardIsSavedOrGivenUp) {
  Journey journey(DemoAtStartMenu());
  journey.Write("C:\\DATA\\OTHER.FLA", "precious");
  // A directory in the place of the board's own file makes the save under the offered name fail,
  // which gives the "Disk error" at the end of the script.
  std::filesystem::create_directory(journey.LinuxPath("C:\\DATA") / "DEMO.FLA");
  MoveAway(journey.kernel());
  // Four ways of not saving follow: going back, refusing to overwrite, a name that leads out of
  // the directory, and a failed write. After each of them the suite must still run, or the next
  // `field "Quit"` would find no program.
  ASSERT_TRUE(journey.Play(R"(
    field "Quit"
    expect "Save DEMO? <Y/N>, Esc goes back"
    key Esc
    field "Quit"
    key y
    type "OTHER"
    expect "Overwrite? <Y/N>"
    key n
    field "Quit"
    key y
    type "..\\OUT"
    expect "is not a board name"
    field "Quit"
    key y
    key Enter
    expect "Disk error"
  )"));
  EXPECT_FALSE(journey.ended());
  EXPECT_EQ(journey.Read("C:\\DATA\\OTHER.FLA"), "precious");

  ASSERT_TRUE(journey.Play("field \"Quit\"\nkey y\ntype \"KEPT\""));
  EXPECT_TRUE(journey.ended());
  EXPECT_TRUE(journey.Exists("C:\\DATA\\KEPT.FLA"));
}

TEST(StartMenu, QuitsWithoutAQuestionWhenNothingWouldBeLost) {
  Journey unchanged(DemoAtStartMenu());
  // The component has been moved twice but stands where it was, so what counts is the content of
  // the board and not that something touched it.
  MoveAndBack(unchanged.kernel());
  ASSERT_TRUE(unchanged.Play("field \"Quit\""));
  EXPECT_TRUE(unchanged.ended());

  Journey saved(DemoAtStartMenu());
  MoveAway(saved.kernel());
  // Enter accepts the offered name DEMO. The script then quits without answering a question, so
  // the save must have made the moved board count as saved.
  ASSERT_TRUE(
      saved.Play("field \"Save board\"\nkey Enter\nexpect \"Saved C:\\\\DATA\\\\DEMO.FLA\"\n"
                 "field \"Quit\""));
  EXPECT_TRUE(saved.ended());
}

TEST(StartMenu, ADamagedFileLeavesTheBoard) {
  Journey journey(DemoAtStartMenu());
  journey.Write("C:\\DATA\\BAD.FLA", "MARKDB and no more");
  ASSERT_TRUE(journey.Play(R"(
    field "Open board"
    field "BAD"
    field "YES"
    key n
    expect "Can't load C:\\DATA\\BAD.FLA"
  )"));
  // IC1 belongs to the demo board, so finding it shows that the failed load has not cost the user
  // the board in memory.
  EXPECT_TRUE(journey.kernel().FindComponent("IC1"));
}

TEST(StartMenu, TheBoardWaitsInItsFileWhileTheSchematicLibraryIsOpen) {
  Journey journey(DemoAtStartMenu({StandIn("RAVOTS", "SCHEMA")}));
  Kernel& kernel = journey.kernel();
  ASSERT_TRUE(journey.Play("field \"Schematic library\"\nkey Enter\nexpect program RAVOTS"));
  // The board has left the memory by now, which is why no symbol is found. It must come back from
  // its file at the end of the test.
  EXPECT_FALSE(kernel.Symbols().First());
  EXPECT_EQ(kernel.GetParameter(kParamSide), 1);

  kernel.CreateSymbol("GATE");
  ASSERT_TRUE(journey.Play(R"(
    key Space
    expect "SCHEMA is not included. Strike any key"
    key Space
    expect "Discard the symbols in memory? <Y/N>"
    key n
    expect program RAVOTS
    key Space
    key Space
    key y
  )"));
  EXPECT_TRUE(kernel.FindComponent("IC1"));
  EXPECT_FALSE(kernel.FindSymbol("GATE"));
  EXPECT_EQ(kernel.GetParameter(kParamSide), 0);
}

TEST(StartMenu, ReopensTheBoardAfterBackAnnotation) {
  const auto annotate = [](Kernel& kernel) {
    // The order matters: the word must be in the database before the save, the save must come
    // before the clearing, and the slot is made last so that it is in memory but not in the file.
    WriteIntegrityWord(kernel, 2 | kLayoutChanged);
    kernel.SaveDatabase("C:\\DATA\\DEMO.FLA");
    kernel.ClearDatabase();
    kernel.CreateSlot(kReentrySlot, "REENTRY");
    kernel.PutSlotElement(kReentrySlot, {.c = 9});
  };
  Journey journey({.board = "DEMO.ALA", .programs = {StandIn("GUNTARI", "JOVANTIK", annotate)}});
  ASSERT_TRUE(journey.Play("pick \"Annotate\"\nkey Space\nexpect \"Back annotation written\""));
  EXPECT_TRUE(journey.kernel().FindComponent("IC1"));
  // The file was saved with kLayoutChanged set, so the start menu has to take that bit away after
  // loading and leave the 2 as it was. It also has to remove the slot, which has served its
  // purpose.
  EXPECT_EQ(ReadIntegrityWord(journey.kernel()), 2);
  EXPECT_FALSE(journey.kernel().FindSlot(kReentrySlot));
}

TEST(BoardView, StartsACopperAreaAsADirectSymbolEdit) {
  Journey journey({.board = "DEMO.ALA", .programs = {StandIn("RAVOTS", "LAYOUT")}});
  // The answer 9 is refused and leaves the user in the board view, where the same item can be
  // picked again; 2 is accepted and starts the symbol editor.
  ASSERT_TRUE(journey.Play(R"(
    pick "Copper"
    type "9"
    expect "CANCELED"
    pick "Copper"
    type "2"
    expect program RAVOTS
  )"));
  Kernel& kernel = journey.kernel();
  EXPECT_EQ(kernel.GetParameterWord(kParamSymbolEditId), -10003);
  // The name is filled up with blanks to eight characters, and they count in the comparison.
  EXPECT_EQ(kernel.GetSymbol(SymbolId(-10003))->name, "@GND2   ");
  EXPECT_EQ(kernel.GetParameter(kParamSymbolEditReturn), 1);

  ASSERT_TRUE(journey.Play("key Space"));
  EXPECT_EQ(kernel.GetParameter(kParamSymbolEditReturn), 0);
}

TEST(Notice, ReturnsToTheProgramThatLeftItsName) {
  const auto leave_name = [](Kernel& kernel) { SetReturnProgram(kernel, "VOBLIN"); };
  Journey journey({.program = "VOBLIN", .programs = {StandIn("VOBLIN", "TEMBROK", leave_name)}});
  ASSERT_TRUE(journey.Play(R"(
    key Space
    expect "TEMBROK is not included. Strike any key"
    key Space
    expect program VOBLIN
  )"));
}

TEST(ClosingQuestion, CancellingLeavesTheProgramAsItWas) {
  for (const std::string program : {"JOVANTIK", "LAYOUT"}) {
    Journey journey({.board = "DEMO.ALA", .program = program});
    ASSERT_TRUE(journey.Play("expect program " + program));
    const std::string before = journey.ScreenText();
    // The board is changed behind the program's back, after the screen was read. Without a change
    // the close would ask nothing, and the text kept in `before` must match again once Esc has
    // withdrawn the question.
    MoveAway(journey.kernel());

    journey.state().input.RequestClose();
    ASSERT_TRUE(journey.Play("key x"));  // Ends the wait that began before.
    ASSERT_TRUE(journey.Play("expect \"Save DEMO? <Y/N>, Esc goes back\"\nkey Esc"));
    EXPECT_EQ(journey.ScreenText(), before);

    // The first request was used up by Esc, so a second one is needed. This time y and Enter save
    // under the offered name and the suite ends.
    journey.state().input.RequestClose();
    ASSERT_TRUE(journey.Play("key x"));  // Ends the wait that began before.
    ASSERT_TRUE(journey.Play("key y\nkey Enter"));
    EXPECT_TRUE(journey.ended());
    EXPECT_TRUE(journey.Exists("C:\\DATA\\DEMO.FLA"));
  }
}

// The demo board, and a program that sends the request as soon as it starts.
SuiteSetup Requesting(Utility utility, std::vector<std::string> arguments, int unasked = 0) {
  const UtilitiesRequest request{"AFTER", utility, std::move(arguments), 0, unasked};
  const ProgramEntry caller = [request](Machine& machine) {
    Frame frame(machine, {});
    ChainUtilities(frame, request);
  };
  return {.board = "DEMO.ALA",
          .program = "CALLER",
          .programs = {{"CALLER", caller}, StandIn("AFTER", "JOVANTIK")}};
}

TEST(Utilities, ListWhatIsAskedFor) {
  // Each case pairs a text that must appear with one that must not, to show that the list is
  // narrowed: "J" lets JP2 through but not IC1, and naming DIP28 lists its component IC5. The
  // value 2 has to be answered with a message.
  const struct {
    Utility utility;
    std::vector<std::string> arguments;
    std::string shown;
    std::string not_shown;
  } cases[] = {
      {Utility::kFiles, {"FILE"}, "NEWBOARD.ALA", "SETUP.PRM"},
      {Utility::kFiles, {"SYM", "", "DIP"}, "DIP28", "LED5"},
      {Utility::kFiles, {"SYM", "DIP28"}, "IC5", "IC1"},
      {Utility::kFiles, {"DEVI"}, "NE555", "DIP8"},
      {Utility::kFiles, {"COMP", "", "J"}, "JP2", "IC1"},
      {Utility::kFiles, {"NET"}, "CLOCK", "IC1"},
      {Utility::kFiles, {"NET", "OSC"}, "IC1, 3", "IC3"},
      {Utility::kLibrary, {"", ".SCH"}, "NAND2.SCH", "DIP8"},
      {Utility::kDeviceFiles, {"", ".DEV"}, "74HC00.DEV", "DIP8"},
      {static_cast<Utility>(2), {}, "Function not included", "DEMO"},
  };
  for (const auto& [utility, arguments, shown, not_shown] : cases) {
    Journey journey(Requesting(utility, arguments));
    ASSERT_TRUE(journey.Play("expect \"" + shown + "\""));
    EXPECT_THAT(journey.ScreenText(), Not(HasSubstr(not_shown)));
    ASSERT_TRUE(journey.Play("key Space\nexpect program AFTER"));
    // The request travels in a slot, which must be gone once the caller's successor runs.
    EXPECT_FALSE(journey.kernel().FindSlot(kUtilitiesRequestSlot));
  }
}

TEST(Utilities, ALongListComesInPages) {
  Journey journey(Requesting(Utility::kFiles, {"NET", "", "N1"}));
  // These are 101 names, one more than the first page takes, so N1100 comes alone after the key.
  for (int number = 1000; number <= 1100; ++number) {
    journey.kernel().CreateNet("N" + std::to_string(number));
  }
  ASSERT_TRUE(journey.Play("expect \"N1099\"\nkey Space\nexpect \"N1100\""));
  EXPECT_THAT(journey.ScreenText(), Not(HasSubstr("N1099")));
}

TEST(Utilities, SaveSymbolsOnlyIntoTheLibraryAndOverwriteOnlyWhenAllowed) {
  for (const bool overwrite : {false, true}) {
    Journey journey(Requesting(Utility::kSaveSymbols, {"ALL", ".LAY"}, 1));
    journey.kernel().ClearDatabase();
    for (const char* name : {"DIP8", "FRESH", "..\\OUT"}) journey.kernel().CreateSymbol(name);
    const std::string shipped = journey.Read("C:\\LIB\\DIP8.LAY");

    ASSERT_TRUE(journey.Play(overwrite ? "key y\nexpect \"2 written, 1 failed\""
                                       : "key n\nexpect \"1 written, 1 failed\""));
    // The new DIP8 has no content, so the file differs from the shipped one exactly when it was
    // overwritten.
    EXPECT_EQ(journey.Read("C:\\LIB\\DIP8.LAY") != shipped, overwrite);
    EXPECT_TRUE(journey.Exists("C:\\LIB\\FRESH.LAY"));
    EXPECT_FALSE(journey.Exists("C:\\OUT.LAY"));
  }
}

TEST(Utilities, SaveTheSymbolThatIsNamed) {
  Journey journey(Requesting(Utility::kSaveSymbols, {"", ".LAY"}));
  journey.kernel().CreateSymbol("FRESH");
  // The name is typed in small letters and must still find FRESH and give the file its name in
  // capitals.
  ASSERT_TRUE(journey.Play("type \"fresh\"\nexpect \"1 written, 0 failed\""));
  EXPECT_THAT(journey.Read("C:\\LIB\\FRESH.LAY"), HasSubstr("N FRESH"));
}

TEST(Utilities, LoadTheBoardOfABatchWithoutAQuestion) {
  Journey journey(Requesting(Utility::kLoadBoard, {"BATCH", ".FLA"}, 1));
  Kernel& kernel = journey.kernel();
  ASSERT_TRUE(kernel.SaveDatabase("C:\\DATA\\BATCH.FLA"));
  kernel.ClearDatabase();
  // This is set after the save, so the file does not carry it. The check at the end shows that
  // loading the board leaves the request standing.
  kernel.SetParameter(kParamBatchLoadRequested, 1);

  ASSERT_TRUE(journey.Play("expect program AFTER"));
  EXPECT_EQ(kernel.GetPageName(kBoardPage)->name, "BATCH");
  EXPECT_EQ(kernel.GetParameter(kParamBatchLoadRequested), 1);
}

}  // namespace
}  // namespace etchwork
