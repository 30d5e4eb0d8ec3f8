// KORBELIN, from its menus.

#include <algorithm>
#include <regex>
#include <string>

#include "host/board/database.h"
#include "host/services/kernel_state.h"
#include "support/disk_limit.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Written by hand, in the very form that a save gives: every type of record, gaps in the ids, a
// mirrored component, a negative sweep, empty names and a clearance error mark.
constexpr std::string_view kEveryRecord = R"(000,L3,EVERY,I,I,B,-1.000,-.500,1.500,1.000
001,.061,.052,.043,.054,.065,.026, 3
002, 2
010, 0,.010
010, 1,.025
021, 4,.075
030, 1,.060,.040,.008,1
030, 2,.078,.052,.009,1
030, 3,.102,.068,.010,1
040,.008,.012,1
100, 3,RES     ,.010,.080,.000,.000, 2,-.050,-.040,.450,.040,.000,.000,.400,.000
101,.000,.000,.075,.062,.050,.060,.070,.032, 1, 20
101,.400,.000,.075,.062,.062,.062,.075,.032, 0, 0
102,.000,.000,.100,.000,.013, 2, 1,-1
103,-.050,-.040,.500,.080, 2, 0, 1, 0
104,.200,.000,.020, 0, 0, 1, 0
105,.200,.000,.030, 90.25,-45.5,.020, 13, 1, 0
106,.010,.080, 0, 1, 0, 8, 1,COMPNAME
106,.200,.010, 1, 2, 0, 8, 3,REF, HERE
120,-10003,@GND2~~~
122,-.900,-.400,-.100,-.400,.050, 13, 1, 0
123,-.900,-.300,.200,.100,.000, 13, 1, 0
140,-10002,@DIM
144,.700,.700,.100, 0, 0, 4, 1
160,-10001,@DES
165,.300,.700,.100, 0, 180, 0, 15, 1, 0
166,-.800,.800, 0, 1, 0, 1, 0,Notes, with a comma
200, 2,R4K7    ,R,RES, 1, 0,carbon, 5%
201,GN0, 7
201,VC3, 14
202,RESISTOR, 10,D, 20,Z, 30, 40,none
203, 1,I, 0,v, 1
203, 2,T, 0,i,-1
300, 4,CLOCK, 11, 9, 3
301, 1, 5, 1
301, 0, 8, 2
300, 9,, 5, 0, 0
400, 1,MAINPAGE, 2,.100,.200, 5,-1.000,-.500,1.500,1.000
401,-1.000,-.500
401,-1.000,1.000
401,1.500,1.000
401,1.500,-.500
401,-1.000,-.500
500, 2, 1, 0, 0,.900,.100
500, 7, 1, 1, 12,.300,.400
600, 8,R1, 1, 7, 3, 2,1.000,.500, 4, 1, 1, 7,.010,.080, 0, 2, 3,1.010,.700
601, 1, 6
610, 8,4,7K 1%~
606,.000,-.100, 0, 1, 0, 1, 0,own
600, 5,, 1, 5, 3, 0,-.500,.000, 4, 0, 0, 7,.008,.008, 0, 1, 0,-.300,.010
650, 6,L1, 1, 2, 1
651, 1, 8, 1
700, 3, 4, 1, 0
701, 4, 2,.013, 5, 1
701, 33, 2,.013,-.500,.400
701, 2, 13,.025, 7
701, 4, 13,.025, 8, 2
800, 0, 1, 1,.000,.800, 15, 2, 1,Rev. A, 2nd run
800, 3, 1, 33,.300,.400, 2, 1, 0,<LF>err3
999
)";

// "~" stands for a blank at the end of a line.
std::string AsFile(std::string_view lines) {
  // The order matters: line ends become CR LF before <LF> is filled in. The other way round, the
  // bare line feed inside the last 800 record would also become CR LF and cut that record in two.
  std::string file = std::regex_replace(std::string(lines), std::regex("\n"), "\r\n");
  std::ranges::replace(file, '~', ' ');
  return std::regex_replace(file, std::regex("<LF>"), "\n");
}

// A small board with the records before its end.
std::string BoardWith(std::string_view records, std::string_view header = "L3,SMALL,I,I,B") {
  // The given records come after a header, a page and two outline corners, so the board already
  // has a name and an outline when they are read. A second 000 line among them overrides the
  // first. Empty records leave a blank line before 999, which the loader has to accept.
  return AsFile("000," + std::string(header) + R"(,0,0,1,1
400,1,MAINPAGE,0,0,0,0,0,0,1,1
401,0,0
401,1,1
)" + std::string(records) +
                "\n999\n");
}

// Takes the name without its extension: IN stands for C:\DATA\IN.ALA. The script ends with the
// confirmation, so that a caller can add the program it expects next: LAYOUT after a whole load,
// KORBELIN after a file without its end.
std::string Load(const std::string& name) {
  return "pick 0 5\npick 15 3\nfield \"" + name + "\"\nfield \"YES\"\n";
}

// From the board view and back to it, with the choices picked before.
std::string Save(const std::string& name, const std::string& choices = "") {
  // The choices have to be picked before the file name and the save, as they decide how the
  // numbers are written. The expected message stands before the last pick, so that the way back
  // starts from a finished save.
  return "pick 0 5\n" + choices + "pick 15 15\ntype \"" + name + "\"\npick 15 17\n" +
         "expect \"ASCII Database Save Completed O.K.\"\npick 15 1\n";
}

// Returns the file with its CR LF line ends, so it compares directly with what AsFile gives.
std::string Saved(Journey& journey, const std::string& name) {
  return journey.Read("C:\\DATA\\" + name + ".ALA");
}

// In the board view without a board, with that file as IN.ALA.
SuiteSetup WithFile(const std::string& file) {
  return {.program = "LAYOUT", .files = {{"C:\\DATA\\IN.ALA", file}}};
}

TEST(AsciiDatabase, LoadsEveryRecordWithItsMeaning) {
  Journey journey(WithFile(AsFile(kEveryRecord)));
  ASSERT_TRUE(journey.Play(Load("IN") + "expect program LAYOUT"));
  EXPECT_EQ(journey.MessageLine(), "ASCII Database Load Completed O.K.");

  Kernel& kernel = journey.kernel();
  // The file and PadSizes order the sizes differently: .061,.052,.043,.054,.065,.026 becomes 52,
  // 61, 54, 65, 43, 26. All six values differ, so two swapped fields cannot go unnoticed.
  EXPECT_EQ(kernel.GetViaDefaults(), (PadSizes{52, 61, 54, 65, 43, 26, 3}));
  EXPECT_EQ(kernel.GetSymbolEntry(SymbolId(3), 1),
            (PadRecord{1, {}, {62, 75, 60, 70, 50, 32, 1}, 20}));
  // Angles are kept in quarter degrees: 90.25 times 4 is 361, and the sweep of -45.5 gives -182.
  // The arc is element 4 because the 102, 103 and 104 records come before it.
  EXPECT_EQ(kernel.NextSymbolElement(SymbolId(3), 4)->AsArc(), (Arc{{200, 0}, 30, 361, -182}));
  // A text size is kept as a sixth of the height and a quarter of the width in mils: .078 gives 78
  // / 6 = 13, and .052 gives 52 / 4 = 13.
  EXPECT_EQ(kernel.GetTextSize(2), (TextSize{13, 13}));
  EXPECT_EQ(kernel.GetDevicePin(DeviceId(2), kLayoutElement, 2), (DevicePin{14, 0, 3, -1}));
  // Pad 2 lies at (400, 0) in symbol 3. The quarter turn takes it to (0, 400), mirroring left to
  // right leaves it there, and the component's place (1000, 500) makes it (1000, 900).
  EXPECT_EQ(kernel.GetComponentPin({ComponentId(8), 2})->at, (Point{1000, 900}));
  // The value runs to the end of its line, so its comma separates nothing and its last blank is
  // kept.
  EXPECT_EQ(kernel.ComponentValueText(ComponentId(8)), "4,7K 1% ");
  EXPECT_EQ(kernel.FindPadNet({ComponentId(8), 2})->net, NetId(4));
  // The third point has no coordinates of its own in the file. It names via 7, whose 500 record
  // gives .300,.400.
  EXPECT_EQ(kernel.NextTracePoint(TraceId(3), 3)->at, (Point{300, 400}));
  // The text begins with a bare line feed, which must not have ended the record.
  EXPECT_EQ(kernel.Texts(WithBits(kTextErrorMark)).First()->text, "\nerr3");
}

// Store by store, so that a failure says where the database changed.
void ExpectSameDatabase(const host::Database& saved, const host::Database& loaded) {
  // The stores are compared as plain truth values, so a failure prints the word given here and not
  // the contents of two whole databases.
  EXPECT_TRUE(loaded.pages == saved.pages) << "pages";
  EXPECT_TRUE(loaded.symbols == saved.symbols) << "symbols";
  EXPECT_TRUE(loaded.devices == saved.devices) << "devices";
  EXPECT_TRUE(loaded.components == saved.components) << "components";
  EXPECT_TRUE(loaded.schematic_components == saved.schematic_components) << "schematic";
  EXPECT_TRUE(loaded.texts == saved.texts) << "texts";
  EXPECT_TRUE(loaded.nets == saved.nets) << "nets";
  EXPECT_TRUE(loaded.traces == saved.traces) << "traces";
  EXPECT_TRUE(loaded.vias == saved.vias) << "vias";
  EXPECT_EQ(loaded.via_defaults, saved.via_defaults);
}

TEST(AsciiDatabase, WhatIsSavedLoadsBackAsTheSameDatabase) {
  for (const char* board : {"DEMO.ALA", "NEWBOARD.ALA"}) {
    SCOPED_TRACE(board);
    Journey journey({.board = board});
    // This has to be a copy, because the load further down replaces the contents of the live
    // database.
    const host::Database saved = journey.state().database;
    ASSERT_TRUE(journey.Play(Save("AGAIN") + Load("AGAIN") + "expect program LAYOUT"));
    EXPECT_EQ(journey.MessageLine(), "ASCII Database Load Completed O.K.");
    ExpectSameDatabase(saved, journey.state().database);
  }
}

class EveryChoiceOfUnits : public testing::TestWithParam<int> {};

TEST_P(EveryChoiceOfUnits, GivesTheBoardBack) {
  // The parameter holds one bit for each choice. For example, 5 is 4 + 1: sizes in millimetres,
  // places in inches, and places relative to the corner of the board.
  const bool sizes_in_mm = GetParam() & 1;
  const bool places_in_mm = GetParam() & 2;
  const bool relative = GetParam() & 4;
  const std::string choices = std::string(sizes_in_mm ? "pick 17 8\n" : "") +
                              (places_in_mm ? "pick 18 8\n" : "") + (relative ? "pick 19 8\n" : "");

  // The second save picks no choices and must give the handwritten text again, byte for byte. This
  // shows that nothing was lost in rounding to millimetres and back, and that the choices of the
  // first save do not carry over to the next one.
  Journey journey({.board_text = AsFile(kEveryRecord)});
  ASSERT_TRUE(journey.Play(Save("CHOSEN", choices) + Load("CHOSEN") + Save("PLAIN")));
  EXPECT_EQ(Saved(journey, "PLAIN"), AsFile(kEveryRecord));

  // Halving the parameter drops the bit for sizes, so the index is 1 for millimetres plus 2 for
  // relative places. The lower left corner is at -1.000,-.500, so .300,.400 becomes 1.300,.900
  // when relative, and times 25.4 that is 33.020,22.860.
  const char* const via_places[] = {".300,.400", "7.620,10.160", "1.300,.900", "33.020,22.860"};
  // .025 inch times 25.4 is .635 mm. The carriage return in the pattern makes sure that no further
  // digits or fields follow.
  EXPECT_THAT(Saved(journey, "CHOSEN"),
              AllOf(HasSubstr(sizes_in_mm ? "010, 1,.635\r" : "010, 1,.025\r"),
                    HasSubstr(std::string("500, 7, 1, 1, 12,") + via_places[GetParam() / 2])));
}

INSTANTIATE_TEST_SUITE_P(AsciiDatabase, EveryChoiceOfUnits, testing::Range(0, 8));

TEST(AsciiDatabase, NoNameOrTextCanShiftTheFieldsOrTheLines) {
  Journey journey({.board_text = BoardWith("100,1,PART\n600,1,R1,1,5,1,0,.5,.5,4,0,0,7")});
  Kernel& kernel = journey.kernel();
  // The kernel is used directly because a board file could not bring in such a name: its comma
  // would split the field. The text below would likewise put a line of its own, 999, into the file
  // and end it early.
  kernel.RenameComponent(ComponentId(1), "R,1");
  kernel.CreateText({}, "two\r\n999", {});
  kernel.CreateSymbol("NOTES", OwnSymbol(ComponentId(1)));  // Though its flags do not say so.
  kernel.AddSymbolElement(OwnSymbol(ComponentId(1)), SymbolElement::MakeLine({}, {9, 9}, {}, 0));

  ASSERT_TRUE(journey.Play(Save("OUT")));
  // The comma is replaced only in the file. The open board keeps its name, and the semicolon shows
  // up after the load.
  EXPECT_EQ(kernel.GetComponent(ComponentId(1))->name, "R,1");
  ASSERT_TRUE(journey.Play(Load("OUT")));
  EXPECT_EQ(kernel.GetComponent(ComponentId(1))->name, "R;1");
  // The origin comes after the name in the 600 record, so it would be wrong if the name had taken
  // up two fields.
  EXPECT_EQ(kernel.GetComponentPlacement(ComponentId(1))->origin, (Point{500, 500}));
  // CR and LF each become one blank, hence two blanks in a row.
  EXPECT_EQ(kernel.Texts().First()->text, "two  999");
  EXPECT_TRUE(kernel.SymbolElements(OwnSymbol(ComponentId(1))).First());
}

TEST(AsciiDatabase, ABadRecordLeavesAnEmptyBoardAndItsMessage) {
  // Each record breaks one rule. Some repeat an id that is taken, and the 301 record has no 300
  // before it. The name SMALL is already used by the header. In the relative board whose left edge
  // is at 15, the place 1.001 lies at 16.001, and 1E300 is far more than an integer coordinate can
  // hold.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"555,1", "Unrecognized record type: 555"},
      {"hello", "Unrecognized record type: 0"},
      {"010,0,.256", "Trace size in table off range"},
      {"030,1,.700,.040,.008,1", "Text size in table off range"},
      {"040,0,.008,1", "Board Outline width out of range/invalid"},
      {"100,1,A\n100,1,B", "Not enough memory for symbols"},
      {"100,1,A\n101,33,0", "Pad Coordinates out of range"},
      {"100,1,A\n102,0,0,1,1,.3,2,1,0", "Line/Cond:Width/Width Code out of range/invalid"},
      {"100,1,A\n105,0,0,1,361,90,0,0,1,0", "Arc:Angle size off range"},
      {"301,0,1,1", "Not enough memory for nets"},
      {"400,2,SMALL,0", "SMALL Page already exists"},
      {"500,1,1,0,0,0,0\n500,1,1,0,0,0,0", "Via:Not enough memory for vias"},
      {"600,70000,R1", "Comp:Record format error"},
      {"000,L3,SMALL,I,I,R,15,0,1,1\n401,1.001,0", "Board:Coordinates out of range"},
      {"700,1,0,1,0\n701,1,2,.01,1E300,0", "Trace:Coordinates out of range"},
  };
  // One journey serves all cases, so each load starts from what the failed load before it has left
  // behind.
  Journey journey({.program = "LAYOUT"});
  for (const auto& [records, message] : cases) {
    journey.Write("C:\\DATA\\IN.ALA", BoardWith(records));
    ASSERT_TRUE(journey.Play(Load("IN") + "expect program LAYOUT")) << records;
    EXPECT_EQ(journey.MessageLine(), message);
    // The outline records of BoardWith stand before the bad record and have been read by then.
    // Finding no outline shows that the load threw away what it had already stored, and the name
    // going back to BACKUP shows the same for the header.
    EXPECT_FALSE(journey.kernel().GetBoardOutline()) << records;
    EXPECT_EQ(journey.kernel().GetPageName(kBoardPage)->name, "BACKUP");
  }
}

TEST(AsciiDatabase, AFileWithoutItsEndKeepsWhatWasRead) {
  const std::string whole = BoardWith("500,1,1,0,0,.5,.5");
  // The cut is made just before the end mark, so every record is whole and only 999 is absent.
  // Unlike after a bad record, the via stays in the database, but the program does not go on to
  // LAYOUT.
  Journey journey(WithFile(whole.substr(0, whole.rfind("999"))));
  ASSERT_TRUE(journey.Play(Load("IN") + "expect program KORBELIN"));
  EXPECT_EQ(journey.MessageLine(), "DISK/FORMAT ERR: 62");
  EXPECT_EQ(journey.kernel().CountVias(), 1);
}

// The board that was open is gone, even when not one record could be read, and no line names it.
TEST(AsciiDatabase, AnEmptyFileLeavesNoTraceOfTheBoardBefore) {
  Journey journey({.board = "DEMO.ALA", .files = {{"C:\\DATA\\EMPTY.ALA", ""}}});
  // The name is first expected on the screen, as otherwise its absence at the end would prove
  // nothing.
  ASSERT_TRUE(journey.Play("expect \"Board DEMO\"\n" + Load("EMPTY") + "expect program KORBELIN"));
  EXPECT_EQ(journey.MessageLine(), "DISK/FORMAT ERR: 62");
  EXPECT_EQ(journey.kernel().GetPageName(kBoardPage)->name, "BACKUP");
  EXPECT_THAT(journey.ScreenText(), testing::Not(testing::HasSubstr("Board DEMO")));
}

TEST(AsciiDatabase, BlankLinesChangeNothingAndSizesAreLimited) {
  // The header sets millimetres, so 25.4 becomes 1000 mils and 1 becomes 39. A size of 9 mm would
  // be 354 mils and is cut to 255, -1 is raised to 0, and the last field falls back from 8 to 0.
  Journey journey({.board_text = BoardWith("\n   \n500,1,1,0,0,25.4,0\n001,9,-1,1,1,1,1,8",
                                           "L3,METRIC,M,M,B")});
  Kernel& kernel = journey.kernel();
  EXPECT_EQ(kernel.GetPageName(kBoardPage)->name, "METRIC");
  EXPECT_EQ(kernel.GetVia(ViaId(1))->at, (Point{1000, 0}));
  EXPECT_EQ(kernel.GetViaDefaults(), (PadSizes{0, 255, 39, 39, 39, 39, 0}));
}

// Files are named after the board, so a name with a separator, a drive or an extension must not
// get in. The load itself goes on, and the page keeps the name BACKUP.
TEST(AsciiDatabase, ABoardNameThatIsAPathIsNotTaken) {
  for (const std::string name : {"..\\X", "A/B", "C:X", "SETUP.PRM"}) {
    Journey journey({.board_text = BoardWith("", "L3," + name + ",I,I,B")});
    EXPECT_EQ(journey.kernel().GetPageName(kBoardPage)->name, "BACKUP") << name;
  }
}

TEST(AsciiDatabase, OlderFormsGiveWidthsAsCodes) {
  // In these forms the width in a 701 record is an index into the 010 table: code 1 means .022, so
  // the point is 22 mils wide. In the L3 form the same field holds the width itself.
  constexpr std::string_view kRecords = "010,0,.011\n010,1,.022\n011,x\n700,1,0,1,0\n701,1,2,1,0,0";
  for (const std::string form : {"L", "L2"}) {
    Journey journey(WithFile(BoardWith(kRecords, form + ",OLD,I,I,B")));
    ASSERT_TRUE(journey.Play(Load("IN")));
    // Only the L2 form stops at this message, and the key must be pressed before LAYOUT is
    // reached.
    if (form == "L2") {
      ASSERT_TRUE(journey.Play("expect \"PALDREVI is not included\"\nkey Space"));
    }
    EXPECT_EQ(journey.program(), "LAYOUT");

    Kernel& kernel = journey.kernel();
    EXPECT_EQ(kernel.GetTracePoint(TraceId(1), 1)->width, 22);
    const std::vector<SlotElement> widths = kernel.SlotElements(kTraceWidthSlot);
    // The file sets codes 0 and 1 only, yet the table has all 16 entries: the codes that it leaves
    // out keep a usable width, such as 150 for code 15.
    ASSERT_EQ(widths.size(), 16U);
    EXPECT_EQ(widths[1].c, 22);
    EXPECT_EQ(widths[15].c, 150);
  }
}

TEST(ExportFrame, AsksBeforeItOverwrites) {
  // No file name is typed here, so the save takes the name of the board, SMALL, and meets the old
  // file. After "No" the menu is still open, and the second save can be picked at once.
  Journey journey({.board_text = BoardWith(""), .files = {{"C:\\DATA\\SMALL.ALA", "old"}}});
  ASSERT_TRUE(journey.Play(R"(
    pick 0 5
    pick "Save"
    expect "Overwite C:\\DATA\\SMALL.ALA?"
    pick "No"
  )"));
  EXPECT_EQ(Saved(journey, "SMALL"), "old");
  ASSERT_TRUE(journey.Play("pick \"Save\"\npick \"Yes\""));
  EXPECT_THAT(Saved(journey, "SMALL"), StartsWith("000,L3,SMALL,"));
}

TEST(ExportFrame, AsksForAFileNameUntilItHasOneToEightCharacters) {
  Journey journey({.board_text = BoardWith("")});
  ASSERT_TRUE(journey.Play(R"(
    pick 0 5
    pick "File"
    type ""
    expect "File name - "
    type "NINECHARS"
    expect "File name - "
    type "EIGHTCHR"
    pick "Save"
  )"));
  // One beep for the empty name and one for the nine characters; eight are accepted without a
  // sound.
  EXPECT_EQ(std::ranges::count(journey.tones(), kBeep), 2);
  EXPECT_THAT(Saved(journey, "EIGHTCHR"), StartsWith("000,L3,SMALL,"));
}

// The first save shows that the chosen directory is used. The second must end in the error
// message, since its drive cannot be written.
TEST(ExportFrame, WritesToTheChosenDirectoryOrSaysWhyNot) {
  Journey journey({.board_text = BoardWith("")});
  ASSERT_TRUE(journey.Play(R"(
    pick 0 5
    pick "Directory"
    type "C:\\LIB"
    pick "Save"
    pick "Directory"
    type "B:"
    pick "Save"
  )"));
  EXPECT_TRUE(journey.Exists("C:\\LIB\\SMALL.ALA"));
  EXPECT_EQ(journey.MessageLine(), "DISK ERROR:  76");
}

// The interrupt is set up before the save is picked, so that F10 arrives while the records are
// being written. The file then has its header but no 999, which is the form that a load answers
// with an error.
TEST(ExportFrame, F10LeavesAFileWithoutItsEnd) {
  Journey journey({.board = "DEMO.ALA"});
  ASSERT_TRUE(journey.Play(R"(
    pick 0 5
    pick "File"
    type "PART"
    interrupt F10 500
    pick "Save"
    expect program KORBELIN
  )"));
  EXPECT_THAT(Saved(journey, "PART"), AllOf(StartsWith("000,L3,DEMO"), Not(HasSubstr("\n999"))));
}

TEST(ExportFrame, ADiskThatFillsUpIsReportedAndNotTakenForASave) {
  Journey journey({.board = "DEMO.ALA"});
  // The limit needs a name to last until the end of the test. A temporary would be gone before the
  // save starts.
  const DiskLimit limit(1000);
  ASSERT_TRUE(journey.Play(R"(
    pick 0 5
    pick "File"
    type "FULL"
    pick "Save"
    expect "DISK ERROR: "
  )"));
  EXPECT_EQ(journey.program(), "KORBELIN");
  EXPECT_NE(journey.MessageLine(), "ASCII Database Save Completed O.K.");
}

TEST(ExportFrame, SavesNothingWithoutABoard) {
  Journey journey({.program = "LAYOUT"});
  ASSERT_TRUE(journey.Play("pick 0 5\npick \"Save\"\nexpect \"Board Undefined\""));
  // BACKUP is the name of a board that is not defined, so this is the file that a save would have
  // made.
  EXPECT_FALSE(journey.Exists("C:\\DATA\\BACKUP.ALA"));
}

}  // namespace
}  // namespace etchwork
