// The wirelist import: onto an empty board, and over one that has been routed.

#include <algorithm>
#include <sstream>

#include "modules/integrity.h"
#include "support/board_texts.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Name, symbol, device and value of each.
std::vector<std::string> PartTexts(Kernel& kernel) {
  std::vector<std::string> texts;
  for (const Component& part : kernel.Components()) {
    // Symbol and device names come padded to eight characters, so no separator is needed between
    // them: "Q1 TO92    OWN     ". A part without a device adds nothing there. The symbol is used
    // unchecked, so each part must have one.
    texts.push_back(part.name + " " + kernel.GetSymbol(part.symbol)->name +
                    kernel.GetDevice(part.device).value_or(Device{}).name +
                    kernel.ComponentValueText(part.id));
  }
  return texts;
}

TEST(DemoWirelist, MakesTheDemosPartsAndNetsOnANewBoard) {
  Journey journey({.board = "NEWBOARD.ALA"});
  ASSERT_TRUE(journey.Play(R"(
    pick "Wirelist"
    expect "LAYOUT WIRELIST UPDATE"
    field "NO"
    field "DEMO"
    field "YES"
    expect "Wirelist NAME: <DEMO> not equal Database NAME: <NEWBOARD>"
    field "Continue"
    expect program JOVANTIK
  )"));
  Kernel& kernel = journey.kernel();
  // A second journey opens the finished demo board beside the new one, to serve as the expected
  // result. The names of the two boards differ, which is why the script has to confirm the
  // mismatch.
  Journey demo({.board = "DEMO.ALA"});
  EXPECT_EQ(PartTexts(kernel), PartTexts(demo.kernel()));
  EXPECT_EQ(NetTexts(kernel), NetTexts(demo.kernel()));
  EXPECT_THAT(LinkTexts(kernel), Contains("IC2: G2 G3 G4 G5"));
  EXPECT_EQ(kernel.GetComponentPlacement(ComponentId(1))->origin, Point(-2000, -1500));
}

// Each component record of a saved board, as its name, its flags and its place: "R1 5 -1.900,.300".
std::vector<std::string> SavedParts(const std::string& file) {
  std::vector<std::string> parts;
  std::istringstream lines(file);
  // An empty field between two commas still counts as a field, so a nameless part does not shift
  // the indexes used below.
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream record(line);
    for (std::string field; std::getline(record, field, ',');) fields.push_back(field);
    if (fields.size() > 8 && fields[0] == "600") {
      // The flags bring their own leading blank from the file, as in "600, 3,R1, 1, 5,", so none
      // is added after the name.
      parts.push_back(fields[2] + fields[4] + " " + fields[7] + "," + fields[8]);
    }
  }
  return parts;
}

// The board editor's Move drags a part by its pin, which no wirelist update may have locked.
TEST(DemoWirelist, AnUpdateLeavesThePartsFreeToMove) {
  Journey journey({.board = "DEMO.ALA"});
  ASSERT_TRUE(journey.Play(R"(
    pick "Wirelist"
    field "YES"
    expect program JOVANTIK
    field "Board editor"
    pick "Edit"
    pick "Components"
    expect program HUXMERI
    pick "Move"
    click -1900 300
    click -1500 -1000
    pick "To LAYOUT"
    expect program LAYOUT
    pick 0 5
    pick 15 15
    type "MOVED"
    pick 15 17
    expect "ASCII Database Save Completed O.K."
  )"));
  // Its holes were locked before, and stay so.
  std::vector<std::string> parts = SavedParts(journey.Read("C:\\DATA\\DEMO.ALA"));
  // The expected list is the old one with only R1's place changed. The comparison below therefore
  // also fails if another part moved or if the flags of any part changed.
  std::ranges::replace(parts, std::string("R1 5 -1.900,.300"), std::string("R1 5 -1.500,-1.000"));
  EXPECT_THAT(parts, Contains("H1 9 -2.200,1.600"));
  EXPECT_EQ(SavedParts(journey.Read("C:\\DATA\\MOVED.ALA")), parts);
}

// In these tests a blank stands for the end of a line.
constexpr char kParts[] = "U1,74HC00,A,G1 U1,74HC00,2,G2 R1,RES,A,G3 R2,RES,A,G4 ";
// D0.3.DBUS makes the net D0 as member 3 of the bus DBUS, which gets a net of its own without
// pins. Pin 7 of U1 is the one that stays without a trace.
constexpr char kNets[] = "(IN U1,1 R1,1 R2,1 ) (D0.3.DBUS U1,2 R1,2 ) (SPL0 U1,7 ) ";

// The last bracket closes the whole list, and the one before it closes NODE. The test of a cut
// file relies on this ending when it drops the last two characters.
std::string WirelistOf(const std::string& parts, const std::string& nets) {
  return "Heading (COMP " + parts + ") (VALU R1,4K7 R2,NONE )  (NODE " + nets + ") ) ";
}

// A board that was made of kParts and kNets, and then routed.
class WirelistUpdate : public testing::Test {
 protected:
  // The default member initialisers have run by now, so the journey and its kernel can be used.
  // The three traces of IN hang together: the first passes the free point 0,0 on its way to R1,
  // the second leads from that point to the via, and the third goes on to R2.
  WirelistUpdate() {
    EXPECT_TRUE(Import(WirelistOf(kParts, kNets), "expect program LAYOUT"));
    const Anchor via = Anchor::On(*kernel.CreateVia({500, 500}));
    AddTrace("IN", {Pin("U1", 1), Anchor::At({0, 0}), Pin("R1", 1)});
    AddTrace("IN", {Anchor::At({0, 0}), via});
    AddTrace("IN", {via, Pin("R2", 1)});
    AddTrace("D0", {Pin("U1", 2), Pin("R1", 2)});
    // The traces as they are before the import under test, for the tests that expect no change.
    routed = TraceTexts(kernel);
  }

  // Takes the wirelist by value because its blanks are turned into line ends here. The integrity
  // word must say that the schematic has changed, or the program would first ask whether the
  // update is necessary. The script goes on from the moment the update has been confirmed.
  [[nodiscard]] testing::AssertionResult Import(std::string wirelist, const std::string& script) {
    std::ranges::replace(wirelist, ' ', '\n');
    journey.Write("C:\\DATA\\NEWBOARD.WRL", wirelist);
    WriteIntegrityWord(kernel, kSchematicChanged);
    return journey.Play("pick 0 7\n field \"YES\"\n" + script);
  }

  // Keeps the parts and varies only the nets. With `problem` false, a connectivity message fails
  // the test too, since the script then expects LAYOUT at once.
  [[nodiscard]] testing::AssertionResult ImportNets(const std::string& nets, bool problem) {
    return Import(WirelistOf(kParts, nets),
                  std::string(problem ? "expect \"Check CONNECTIVITY !!!\"\n key Space\n" : "") +
                      "expect program LAYOUT");
  }

  Anchor Pin(std::string_view component, int number) {
    return Anchor::On(PinId{kernel.FindComponent(component).value().id, number});
  }

  void AddTrace(std::string_view net, std::initializer_list<Anchor> points) {
    const TraceId trace = *kernel.CreateTrace();
    kernel.AttachTraceToNet(trace, kernel.FindNet(net).value().id);
    for (const Anchor& point : points) kernel.AddTracePoint(trace, point, Layer::kComponent, 12);
  }

  // The order of these members matters: `kernel` refers into `journey`, which must be made first
  // and outlive it.
  Journey journey{{.board = "NEWBOARD.ALA"}};
  Kernel& kernel = journey.kernel();
  std::vector<std::string> routed;
};

// Component 1 is U1. It is moved and locked by hand first, to show that an update with nothing new
// keeps both its place and its lock.
TEST_F(WirelistUpdate, TheSameWirelistChangesNoComponent) {
  kernel.MoveComponent(ComponentId(1), {300, 300});
  kernel.SetComponentFlags(ComponentId(1), SetBits(kComponentLocked));
  ASSERT_TRUE(ImportNets(kNets, false));

  EXPECT_EQ(TraceTexts(kernel), routed);
  // A star marks a pin that a trace reaches. U1.7 has none, as the fixture draws no trace to it.
  EXPECT_THAT(NetTexts(kernel),
              ElementsAre("IN: U1.1* R1.1* R2.1*", "DBUS:", "D0: U1.2* R1.2*", "SPL0: U1.7"));
  const Net bus = kernel.FindNet("DBUS").value();
  const Net member = kernel.FindNet("D0").value();
  EXPECT_EQ(std::tuple(bus.flags, member.flags, member.parent, member.number),
            std::tuple(13, 11, bus.id, 3));
  EXPECT_EQ(kernel.FindNet("SPL0")->flags, 25);
  EXPECT_EQ(kernel.GetComponentPlacement(ComponentId(1))->origin, Point(300, 300));
  EXPECT_TRUE(kernel.FindComponent("U1")->flags & kComponentLocked);
  EXPECT_FALSE(kernel.FindComponent("R1")->flags & kComponentLocked);
  // The finished import has cleared the word that Import had set.
  EXPECT_EQ(ReadIntegrityWord(kernel), 0);
}

// The traces follow their pins and not the net's name. The first list swaps the names IN and D0,
// so the three traces of the old IN now belong to D0; the second list gives that net a name that
// is new to the board.
TEST_F(WirelistUpdate, RenamedNetsKeepTheirTracesAndSupplyPinsTheirNets) {
  ASSERT_TRUE(ImportNets("(D0 U1,1 R1,1 R2,1 ) (IN U1,2 R1,2 ) ", false));
  EXPECT_THAT(TraceTexts(kernel),
              ElementsAre("D0: U1.1 + R1.1", "D0: + via", "D0: via R2.1", "IN: U1.2 R1.2"));

  ASSERT_TRUE(ImportNets("(NEW U1,1 R1,1 R2,1 ) (IN U1,2 R1,2 ) ", false));
  EXPECT_EQ(TraceTexts(kernel).front(), "NEW: U1.1 + R1.1");
  // SPL0 is in neither list and still keeps U1.7, while the bus DBUS, which no net names any more,
  // is gone.
  EXPECT_THAT(NetTexts(kernel),
              UnorderedElementsAre("NEW: U1.1* R1.1* R2.1*", "IN: U1.2* R1.2*", "SPL0: U1.7"));
}

// The connected traces of IN reach three pins, two of which are now in OUT, so they go to OUT and
// the first one loses its end at U1.1. The trace of the old D0 has one pin in each of two nets and
// is removed.
TEST_F(WirelistUpdate, TracesStayWithTheNetThatHasMostOfTheirPins) {
  ASSERT_TRUE(ImportNets("(IN U1,1 ) (OUT R1,1 R2,1 ) (D0 U1,2 ) (D1 R1,2 ) ", true));
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("OUT: + R1.1", "OUT: + via", "OUT: via R2.1"));
  EXPECT_THAT(NetTexts(kernel), Contains("IN: U1.1"));
}

TEST_F(WirelistUpdate, AFileCutShortChangesNothing) {
  const std::string whole = WirelistOf("R1,NONE ", "(IN U1,1 ) ");
  // Without the last bracket NODE is closed but the list as a whole is not.
  ASSERT_TRUE(Import(whole.substr(0, whole.size() - 2),
                     "expect \"READ ERROR \"\n expect program JOVANTIK"));
  EXPECT_EQ(TraceTexts(kernel), routed);
  // The word still asks for the update, so it can be repeated with a whole file.
  EXPECT_EQ(ReadIntegrityWord(kernel), kSchematicChanged);
}

// A pin belongs to the first net that names it: U1,1 stays in IN when D0 claims it as well. The
// pins that D0 had before the clash remain, but U1,3 after it is not loaded. The net that begins
// with a comma is not made at all.
TEST_F(WirelistUpdate, BadLinesAreShownAndPassedOver) {
  ASSERT_TRUE(
      Import(WirelistOf("R1 ", "(,X U1,9 ) (IN U1,1 R1,1 ,R2,1 ) (D0 U1,2 R1,2 U1,1 U1,3 ) "), R"(
    expect "Syntax ERROR >>>>  R1"
    expect "Syntax ERROR >>>>  ,R2,1"
    expect "U1,1 ALREADY IN IN and    D0 NET LOAD FAILED"
    key Space
    expect "Check CONNECTIVITY !!!"
    key Space
  )"));
  EXPECT_THAT(NetTexts(kernel), ElementsAre("IN: U1.1* R1.1*", "D0: U1.2* R1.2*", "SPL0: U1.7"));
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("IN: U1.1 + R1.1", "IN: + via", "D0: U1.2 R1.2"));
}

// The letter picks the gate within the package: C puts G1 third in U1, and B puts G2 second in the
// new U2. O lies beyond the four gates, so G9 is not made. R2 has NONE as its device and
// disappears together with the trace from the via to its pin.
TEST_F(WirelistUpdate, GatesMoveAndComponentsGo) {
  const std::string parts =
      "U1,74HC00,C,G1 U2,74HC00,B,G2 U2,74HC00,O,G9 R1,RES R2,NONE P,SPL1,A,G5 ";
  ASSERT_TRUE(Import(WirelistOf(parts, kNets), "expect program LAYOUT"));
  EXPECT_THAT(LinkTexts(kernel), ElementsAre("U1: - - G1 -", "R1: -", "U2: - G2 - -"));
  EXPECT_EQ(kernel.Gates().ToVector().size(), 2);
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("IN: U1.1 + R1.1", "IN: + via", "D0: U1.2 R1.2"));
  EXPECT_FALSE(kernel.FindComponent("U2")->flags & kComponentLocked);
}

// The first question is about devices. The second directory supplies OWN but not ABSENT, so the
// next question is whether to look for a symbol of that name. After the second refusal X1 gets a
// symbol made up on the spot, with a single pad and no device.
TEST_F(WirelistUpdate, AsksForAnotherLibraryAndMakesPlaceholders) {
  journey.Write("C:\\MINE\\OWN.DEV", "DEVICE OWN\nLAYOUT TO92\nEND\n");
  ASSERT_TRUE(Import(WirelistOf("Q1,OWN X1,ABSENT ", kNets), R"(
    expect "OWN       ABSENT"
    field "YES"
    type "C:\\MINE"
    field "NO"
    expect "Can't Find Above Listed Symbols"
    field "NO"
    expect program LAYOUT
  )"));
  EXPECT_THAT(PartTexts(kernel), testing::IsSupersetOf({"Q1 TO92    OWN     ", "X1 ABSENT  "}));
  EXPECT_EQ(kernel.FindSymbol("ABSENT")->pad_count, 1);
}

// The library's answer does not tell a damaged file from a missing one: both let the search go on.
TEST_F(WirelistUpdate, ADamagedDeviceFileIsSearchedPast) {
  // The last line, END, is left out, so the reader refuses this file; the one in the second
  // directory is whole.
  journey.Write("C:\\LIB\\OWN.DEV", "DEVICE OWN\nLAYOUT TO92\n");
  journey.Write("C:\\MINE\\OWN.DEV", "DEVICE OWN\nLAYOUT TO92\nEND\n");
  ASSERT_TRUE(Import(WirelistOf("Q1,OWN ", kNets), R"(
    expect "  Can't Find Above Listed Devices. Search Again ? -"
    expect "OWN"
    field "YES"
    type "C:\\MINE"
    expect program LAYOUT
  )"));
  EXPECT_THAT(PartTexts(kernel), testing::Contains("Q1 TO92    OWN     "));
}

TEST_F(WirelistUpdate, HeedsTheIntegrityWord) {
  // Plays the menu directly, because Import would set the word. The fixture's own import has left
  // it at 0, which means that nothing is waiting to be brought over.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 7
    field "YES"
    expect "Front annotation of Database <NEWBOARD> unnecessary"
    field "Proceed anyway"
    expect program LAYOUT
  )"));
  // The layout is now the newer side, and an update from the schematic is answered with a request
  // for back annotation.
  WriteIntegrityWord(kernel, kLayoutChanged);
  ASSERT_TRUE(journey.Play(R"(
    pick 0 7
    field "YES"
    expect "Back annotation requested for Database: <NEWBOARD>"
    field "Return to MAIN MENU"
    expect program JOVANTIK
  )"));
}

TEST(WirelistLoad, WithoutABoardLooksForTheBackupWirelist) {
  // No board is open, so the program has no name to go by and offers BACKUP instead.
  Journey journey({.program = "ANKREL"});
  ASSERT_TRUE(journey.Play(R"(
    expect "LAYOUT WIRELIST LOAD"
    expect "<BACKUP>"
    field "YES"
    expect "NOT FOUND "
    expect program JOVANTIK
  )"));
}

}  // namespace
}  // namespace etchwork
