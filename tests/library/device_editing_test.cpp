// Editing a device in its drawing, judged by the file that is saved from it.

#include "library/device_journey.h"

namespace etchwork {
namespace {

using testing::HasSubstr;
using testing::Not;

// Plays scripts of picks, clicks and typed answers against the editor, then judges the result by
// the saved file or by where pins and texts stand in the drawing. Tests start from a device built
// with kCreateTwoGates, from the file kTwoGates, or from one fetched out of the library. Click
// positions are looked up while the script string is being put together, before Play runs it, so a
// step that needs the result of an earlier one goes into a later Play. Saved writes the file
// before reading it, so every pin must be assigned by then.
constexpr char kCreateTwoGates[] = R"(
  pick 80 14
  type "DIP14"
  pick 80 10
  type "NAND2"
  expect "Loaded"
  pick 80 16
  type "2"
  pick 80 16
  type "1001"
  expect "Grps: 2"
  pick 80 18
  type "GATES"
)";

constexpr char kTwoGates[] =
    "DEVICE TWO\nPREFIX U\nLAYOUT DIP14\nLABEL dual\nPIN 14 0 12 0\n"
    "GROUP NAND2\nLABEL a\nPIN 1 64 0 1\nPIN 2 0 0 1\nPIN 3 64 0 -1\n"
    "GROUP NAND2\nPIN 4 64 0 2\nPIN 5 64 0 2\nPIN 6 64 0 -1\nEND\n";

class DeviceEditing : public testing::Test, public DeviceJourney {
 protected:
  void OpenTwoGates() {
    Write("C:\\LIB\\TWO.DEV", kTwoGates);
    ASSERT_TRUE(Play(Fetch("TWO")));
  }
};

TEST_F(DeviceEditing, MakesADeviceOnlyOnceEveryPinIsAssigned) {
  ASSERT_TRUE(Play(kCreateTwoGates));
  // Pads 1 to 3 go to group 1 and pads 4 and 5 to entries 1 and 2 of group 2: pad 4 gives (4+2)/3
  // = 2 and (4-1)%3+1 = 1. Only entry 3 of group 2 stays open.
  for (int pad = 1; pad <= 5; ++pad)
    ASSERT_TRUE(Play(Assign((pad + 2) / 3, (pad - 1) % 3 + 1, pad)));
  ASSERT_TRUE(Play("pick 6 11\n expect \"GR: 2/pin 3 not assigned\""));
  EXPECT_FALSE(Exists("C:\\LIB\\GATES.DEV"));

  ASSERT_TRUE(Play(Assign(2, 3, 6) + "pick 68 12\n" + ClickPin("DIP14", 7) + "click 0 -1000\n" +
                   "pick 6 11\n expect \"Device: GATES.DEV saved on disk\""));
  const std::string expected =
      "DEVICE GATES\nPREFIX IC\nLAYOUT DIP14\nPIN 7 0 0 0\n"
      "GROUP NAND2\nPIN 1 64 0 -1\nPIN 2 64 0 -1\nPIN 3 64 0 -1\n"
      "GROUP NAND2\nPIN 4 64 0 -1\nPIN 5 64 0 -1\nPIN 6 64 0 -1\nEND\n";
  EXPECT_EQ(DeviceFile("GATES"), expected);

  // Fetching the file and saving it again must give the same text, so nothing is lost or reordered
  // in reading.
  ASSERT_TRUE(Play("pick 73 2\n" + Fetch("GATES")));
  EXPECT_EQ(Saved("GATES"), expected);
}

TEST_F(DeviceEditing, KeepsLabelsMarksLevelsAndSuppliesOfTwoDigits) {
  OpenTwoGates();
  EXPECT_EQ(Saved("TWO"), kTwoGates);
  EXPECT_GT(Pin("GR: 1", 1).y, Pin("GR: 2", 1).y);
  EXPECT_LT(Pin("GR: 2", 3).x, Pin("DIP14", 1).x);
}

TEST_F(DeviceEditing, GivesAPadToOnePinAtATime) {
  ASSERT_TRUE(Play(kCreateTwoGates));
  // The mode picked by Assign stays on, so the bare clicks after it are further attempts to
  // assign: first from an entry that has a pad, then to a pad that is taken.
  ASSERT_TRUE(Play(Assign(1, 1, 1) + ClickPin("GR: 1", 1) + "expect \"Already assigned\"\n" +
                   ClickPin("GR: 2", 1) + ClickPin("DIP14", 1) + "expect \"Pin occupied\""));

  // Pad 1 is free again once its text is clicked under 65 11. The pick of 66 4 makes the next
  // assignment an (i) instead of a (v).
  ASSERT_TRUE(
      Play("pick 65 11\n" + ClickText("GR: 1", "1:-1(v)") + "pick 66 4\n" + Assign(2, 1, 1)));
  EXPECT_FALSE(Text("GR: 1", "1:-1(v)"));
  EXPECT_TRUE(Text("GR: 2", "1:-1(i)"));

  // Deleting group 2 must free its pad too. The text begins with the pad number, so entry 2 of
  // group 1 also reads "1:".
  ASSERT_TRUE(Play("pick 64 14\n" + ClickPin("GR: 2", 1) + Assign(1, 2, 1)));
  EXPECT_TRUE(Text("GR: 1", "1:-1(i)"));
}

TEST_F(DeviceEditing, ChangesMarksSwapLevelsAndSupplies) {
  OpenTwoGates();
  // A level must be set before it can be given to a pin. 256 and -2 are out of range and leave 255
  // in force, which pin 3 then gets. Its text is clicked twice by the old wording because both
  // positions were found before the script ran.
  ASSERT_TRUE(
      Play("pick 65 4\n click 0 0\n expect \"Set swap level value\"\n"
           "pick 65 6\n type \"255\"\n pick 65 6\n type \"256\"\n pick 65 6\n type \"-2\"\n"
           "pick 65 4\n" +
           ClickText("GR: 1", "3:-1(v)") + "pick 65 7\n" + ClickText("GR: 1", "3:-1(v)") +
           "pick 65 8\n" + ClickText("GR: 1", "2: 1(i)") + "pick 65 2\n" +
           ClickText("GR: 2", "4: 2(v)")));
  ASSERT_TRUE(Play("pick 68 10\n" + ClickPin("DIP14", 14) +
                   "expect \"Already used as:VC12:SPL12\"\n" + ClickPin("DIP14", 6) +
                   "expect \"Warning!: Used as logic pin\"\n click 0 900\n" + "pick 68 15\n" +
                   ClickText("DIP14", "VC12:SPL12")));
  EXPECT_THAT(Saved("TWO"),
              HasSubstr("dual\nPIN 6 0 2 0\nGROUP NAND2\nLABEL a\n"
                        "PIN 1 64 0 1\nPIN 2 64 0 1\nPIN 3 0 0 255\nGROUP NAND2\nPIN 4 64 0 -1\n"));
}

TEST_F(DeviceEditing, MovingThingsLeavesTheDeviceAsItIs) {
  OpenTwoGates();
  // The first target is off the grid and lands on -900 700; 20000 is beyond the page and stops at
  // 16000.
  ASSERT_TRUE(Play("pick 63 9\n" + ClickText("GR: 1", "1: 1(v)") + "click -903 698\n" +
                   "pick 63 8\n" + ClickText("GR: 1", "a") + "click -900 800\n" + "pick 63 7\n" +
                   ClickText("DIP14", "dual") + "click 500 500\n" + "pick 68 14\n" +
                   ClickText("DIP14", "VC12:SPL12") + "click 20000 0\n" + "pick 63 12\n" +
                   ClickPin("GR: 2", 1) + "click -1000 -1000\n"));
  EXPECT_EQ(Text("GR: 1", "1: 1(v)"), (Point{-900, 700}));
  EXPECT_EQ(Text("GR: 1", "a"), (Point{-900, 800}));
  EXPECT_EQ(Text("DIP14", "dual"), (Point{500, 500}));
  EXPECT_EQ(Text("DIP14", "VC12:SPL12"), (Point{16000, 0}));
  EXPECT_EQ(Pin("GR: 2", 1), (Point{-1000, -950}));

  // A name is stored as an offset from its figure, so moving it to -1000 -500 beside a figure at
  // -1000 -1000 leaves 0 500.
  const ComponentId moved = Figure("GR: 2").id;
  const Point name = Point{-1000, -1000} + kernel().GetNameLabel(moved)->offset;
  ASSERT_TRUE(Play("pick 63 11\n" + Click(name + Point{20, 20}) + "click -1000 -500"));
  EXPECT_EQ(kernel().GetNameLabel(moved)->offset, (Point{0, 500}));
  EXPECT_EQ(Saved("TWO"), kTwoGates);
}

TEST_F(DeviceEditing, StandsAWideFootprintOnEndWithItsTextsUpright) {
  ASSERT_TRUE(Play(Fetch("RES")));
  const std::string footprint = "AXIAL400";
  ASSERT_EQ(kernel().GetComponentPlacement(Figure(footprint).id)->rotation, 3);
  EXPECT_EQ(Text(footprint, "2"), (Pin(footprint, 2) + Point{15, 15}));

  ASSERT_TRUE(Play("pick 62 10\n click 0 0\n type \"carbon\"\n click 700 300"));
  EXPECT_EQ(Text(footprint, "carbon"), (Point{700, 300}));
  EXPECT_THAT(Saved("RES"), HasSubstr("LAYOUT AXIAL400\nLABEL carbon\n"));
}

TEST_F(DeviceEditing, ItsNotesStayOnTheStatusLineAfterTheQuestion) {
  ASSERT_TRUE(Play(Fetch("RES")));
  const std::string label = "pick 62 10\n click 0 0\n type \"carbon\"\n click 700 300\n";
  const struct {
    std::string question;
    std::string note;
  } kCases[] = {
      {"pick 65 6\n type \"3\"", "Swap level:<-1> unswapable or <1-255> swapable"},
      {label + "pick 62 10\n click 0 0\n type \"metal\"\n click 700 300", "carbon"},
  };
  for (const auto& [question, note] : kCases) {
    // A known text is put on the status line first, so a note left by the previous case cannot
    // pass for a new one.
    kernel().ShowStatusText("Board X");
    ASSERT_TRUE(Play(question));
    EXPECT_EQ(StatusLine(), note) << question;
  }
}

TEST_F(DeviceEditing, InsertsDeletesAndReplacesGroups) {
  OpenTwoGates();
  const Point first = Pin("GR: 1", 1);
  ASSERT_TRUE(Play("pick 64 11\n type \"new\"\n pick 64 15\n" + Click(first)));
  EXPECT_EQ(Pin("GR: 1", 1), first);
  EXPECT_EQ(Pin("GR: 2", 1), (first - Point{0, 250}));

  // Group 2 is looked up after the insertion and is therefore the one now in that place, while
  // `first` still points at group 1.
  ASSERT_TRUE(Play("pick 64 14\n" + ClickPin("GR: 2", 1) + "pick 64 16\n" + Click(first) + R"(
    expect "GR: 1"
    pick 70 10
    type "INVERTER"
    pick 70 11
    type "not"
    pick 70 1
    pick 64 17
    click -1000 -1000
    pick 62 4
    expect "GR: 1/INVERTER      GR: 2/NAND2         GR: 3/NAND2"
    expect "Total  3"
    field "Continue...."
  )"));
  ASSERT_TRUE(Play(Assign(1, 1, 1) + Assign(1, 2, 2) + "pick 64 14\n" + ClickPin("GR: 3", 1)));
  EXPECT_THAT(Saved("TWO"),
              HasSubstr("GROUP INVERTER\nLABEL not\nPIN 1 64 0 -1\nPIN 2 64 0 -1\n"
                        "GROUP NAND2\nPIN 4 64 0 2\nPIN 5 64 0 2\nPIN 6 64 0 -1\nEND"));
}

TEST_F(DeviceEditing, KeepsAssignmentsOnlyForAFootprintWithTheSamePinout) {
  OpenTwoGates();
  // SO14 keeps the gates' pins after the "y", but the label and the supply on pin 14 are gone from
  // the file.
  ASSERT_TRUE(
      Play("pick 62 9\n type \"NOSUCH\"\n expect \"<NOSUCH.LAY> not found\"\n"
           "pick 62 9\n type \"SO14\"\n expect \"Same Pinout\"\n type \"y\""));
  EXPECT_THAT(Saved("TWO"), HasSubstr("LAYOUT SO14\nGROUP NAND2\nLABEL a\nPIN 1 64 0 1\n"));

  // DIP16 has another pinout, so no question comes and the gates lose their pads.
  ASSERT_TRUE(Play("pick 62 9\n type \"DIP16\"\n pick 6 11\n expect \"GR: 1/pin 1 not assigned\""));
}

TEST_F(DeviceEditing, ReportsAFileThatCannotBeWritten) {
  OpenTwoGates();
  // The failed write does not stop the same device from going into the database under that name.
  ASSERT_TRUE(Play(R"(
    pick 62 3
    type "..\\X"
    pick 6 11
    expect "ERR: 64 ERL: 27015"
    pick 6 15
    expect "Device: ..\\X updated in data base"
  )"));
  EXPECT_FALSE(Exists("C:\\X.DEV"));
}

TEST_F(DeviceEditing, PrintsTheViewUnderTheDevicesName) {
  OpenTwoGates();
  ASSERT_TRUE(Play("pick 62 5"));
  EXPECT_THAT(PrinterBytes(), HasSubstr("     DEVICE: TWO     TM:"));
  EXPECT_THAT(MessageLine(), Not(HasSubstr("Printer")));
}

}  // namespace
}  // namespace etchwork
