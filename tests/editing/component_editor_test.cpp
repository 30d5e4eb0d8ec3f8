// The component editor, on the empty board of 4 by 3 inches and with the shipped library.

#include "editing/components/numbering.h"
#include "support/board_texts.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays scripts of menu picks, clicks, typed text and keys against the component editor, then
// reads the outcome from the kernel. The constructor enters the editor, Place puts parts on the
// board by way of its menus, and Wire adds nets and traces directly in the kernel, so parts must
// be placed before they are wired. TearDown checks after each test that no part or net has been
// left hidden.
class ComponentEditing : public testing::Test {
 protected:
  // The members below are ready before this body runs. An ASSERT can't be used in a constructor,
  // so a failed start is recorded and the test still runs.
  ComponentEditing() { EXPECT_TRUE(Play("pick 28 14\n expect program HUXMERI")); }

  void TearDown() override {
    for (const Component& part : kernel.Components()) EXPECT_TRUE(part.flags & kComponentShown);
    for (const Net& net : kernel.Nets()) EXPECT_TRUE(net.flags & kNetShown);
  }

  [[nodiscard]] testing::AssertionResult Play(std::string_view script) {
    return journey.Play(script);
  }

  // Pin 1 comes to lie there. A 74HC00 has pin k at 100 * (k - 1) below it, up to pin 7.
  void Place(const std::string& reference, Point at) {
    // The first click starts the placement and the second fixes the part, so both go to the same
    // point.
    const std::string click = "click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_TRUE(Play("pick 71 14\n type \"" + reference + "\"\n pick 71 15\n" + click + click));
  }

  // Looks the name up on each call, as renaming and deleting change what it refers to. A name that
  // isn't there makes value() throw and so fails the test.
  ComponentId Part(std::string_view name) { return kernel.FindComponent(name).value().id; }
  Point OriginOf(std::string_view name) { return kernel.GetComponentPlacement(Part(name))->origin; }

  // Names come in the order of the store, not sorted, so a test can tell by position which part
  // received which name.
  std::string Names() {
    std::string names;
    for (const Component& part : kernel.Components())
      names += (names.empty() ? "" : " ") + part.name;
    return names;
  }

  // A net of two pins, and a trace between them.
  void Wire(std::string_view name, PinId from, PinId to, bool with_bend = false) {
    // The ends are added first. The bend then goes in at position 2, between them, and TraceTexts
    // shows it as a plus sign.
    const NetId net = *kernel.CreateNet(name);
    const TraceId trace = *kernel.CreateTrace();
    kernel.AttachTraceToNet(trace, net);
    for (const PinId pin : {from, to}) {
      kernel.AddNetNode(net, pin, kNodeConnected);
      kernel.AddTracePoint(trace, Anchor::On(pin), Layer::kComponent, 12);
    }
    if (with_bend) kernel.AddTracePoint(trace, Anchor::At({}), Layer::kComponent, 12, 2);
  }

  Journey journey{{.board = "NEWBOARD.ALA"}};
  // Must stay below journey, since members are initialized in the order of their declaration.
  Kernel& kernel = journey.kernel();
};

TEST_F(ComponentEditing, RepeatsADeviceInAGridAsFarAsTheOutline) {
  ASSERT_TRUE(Play(R"(
    pick 71 15
    click 0 0
    expect "Define REFERENCE"
    pick 71 14
    type "74HC00"
    pick 71 12
    type "TOOLONG"
    expect "Prefix TOOLONG to long"
    pick 71 12
    type "U"
    pick 71 8
    type "5"
    click -1500 -1500
    type "171"
    type "2"
    type ".1"
    type ".1"
    expect "Attempt to place outside board"
    click -1500 -800
    type ""
    type ""
    type ""
    expect "COMPLETED"
  )"));
  // The refused first attempt left nothing behind, or the numbers would not begin at U1.
  ASSERT_EQ(Names(), "U1 U2 U3 U4 U5");
  // With two columns U4 lies one column and one row from U1, so this difference holds both steps.
  // U2 is then one step to the right and U5, first in the third row, two steps up.
  const Point pitch = OriginOf("U4") - OriginOf("U1");
  EXPECT_NEAR(pitch.x, 480, 50);
  EXPECT_NEAR(pitch.y, 820, 50);
  EXPECT_EQ(OriginOf("U2"), Point(-1500 + pitch.x, -800));
  EXPECT_EQ(OriginOf("U5"), Point(-1500, -800 + 2 * pitch.y));
  EXPECT_THAT(LinkTexts(kernel), testing::Each(testing::EndsWith(": - - - -")));
  EXPECT_THAT(NetTexts(kernel),
              ElementsAre("SPL0: U1.7 U2.7 U3.7 U4.7 U5.7", "SPL1: U1.14 U2.14 U3.14 U4.14 U5.14"));
  // Special nets are marked as made by the placement, until the next one.
  const auto marked = [this] {
    std::vector<std::string> names;
    for (const Net& net : kernel.Nets(WithBits(kNetSupply | kNetEdited))) names.push_back(net.name);
    return names;
  };
  EXPECT_THAT(marked(), ElementsAre("SPL0", "SPL1"));

  ASSERT_TRUE(Play(R"(
    pick 71 8
    type "9"
    click 500 0
    type "0"
    type ""
    type ""
    expect "Attempt to place outside board"
  )"));
  // Nine were asked for in one row, but only three fit before the edge of the board. Those stay
  // when the fourth is refused.
  EXPECT_EQ(Names(), "U1 U2 U3 U4 U5 U6 U7 U8");
  EXPECT_EQ(OriginOf("U8").y, 0);
  EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(ComponentEditing, CopesWithWhatTheLibraryLacks) {
  journey.Write("C:\\MINE\\BARE.DEV", "DEVICE BARE\nEND\n");
  ASSERT_TRUE(Play(R"(
    pick 71 14
    type "BARE"
    expect "BARE.DEV not found "
    pick 71 3
    type "C:\\MINE"
    pick 71 14
    type "BARE"
    expect "INCCORECT LAYOUT SYMBOL IN BARE"
    pick 71 14
    type "*ODD"
    expect "ODD.LAY not found - created as undf."
    pick 71 15
    click 0 0
    type "X1"
    click 100 100
    click 500 0
    type "X1"
    expect "X1 already defined"
  )"));
  // A device that fails to load must not remain half made, and the directory chosen for the search
  // must not replace the stored one.
  EXPECT_FALSE(kernel.FindDevice("BARE"));
  EXPECT_EQ(kernel.GetSystemString(SystemString::kDeviceDirectory), "C:\\LIB\\");
  // Even an undefined layout gets one pad, so the part can be seen, picked and wired.
  EXPECT_EQ(kernel.GetComponentPin({Part("X1"), 1}),
            PadRecord(1, {100, 100}, {62, 75, 62, 75, 62, 35}));
}

TEST_F(ComponentEditing, DragsByThePickedPinUnlessLocked) {
  Place("RES", {0, 0});
  Place("RES", {0, 500});
  Wire("UN1", {Part("R1"), 2}, {Part("R2"), 2});
  const auto held_pin = [&] { return kernel.GetComponentPin({Part("R1"), 2})->at; };
  ASSERT_TRUE(Play("pick 70 13\n click 400 0\n key F9"));
  EXPECT_EQ(held_pin(), Point(400, 0));     // It turns about the pin in the hand,
  EXPECT_FALSE(journey.Overlay().empty());  // and shows so before the mouse moves.
  ASSERT_TRUE(Play("key F8\n move 900 900"));
  EXPECT_EQ(held_pin(), Point(900, 900));
  EXPECT_EQ(journey.StatusLine(), "ROTATION = 90 MIRROR = ON");
  // Unturned, pin 1 lies 400 to the left of pin 2. Turned by 90 degrees it lies 400 below, so with
  // pin 2 held at (900, 900) the origin is at (900, 500).
  EXPECT_EQ(OriginOf("R1"), Point(900, 500));
  EXPECT_FALSE(journey.Overlay().empty());

  ASSERT_TRUE(Play("key F10"));
  // F10 takes back the turn and the mirroring as well as the move, so the part is at the default
  // placement again.
  EXPECT_EQ(Placement(*kernel.GetComponentPlacement(Part("R1"))), Placement());
  ASSERT_TRUE(Play(R"(
    pick 70 7
    click 0 0
    pick 70 13
    click 0 0
    expect "R1 RES AXIAL400 ENTRY 1 LOCK"
    expect "SELECT FUNCTION"
    pick 70 6
    click 0 0
    pick 70 2
    type "R1,3"
    expect ", 3 UNDF."
    pick 70 2
    type "R1,2"
    click 1000 1000
  )"));
  // Naming pin 2 puts that pin in the hand: it lands at (1000, 1000), and the origin 400 to its
  // left.
  EXPECT_EQ(OriginOf("R1"), Point(600, 1000));
  EXPECT_EQ(kernel.GetParameter(kParamPointDisplaySet), 7);
}

TEST_F(ComponentEditing, LostPinsLeaveTheirTracesAndNets) {
  Place("74HC00", {0, 0});
  Place("RES", {1000, 0});
  Wire("UN1", {Part("IC1"), 1}, {Part("R1"), 1}, true);
  Wire("UN2", {Part("IC1"), 9}, {Part("R1"), 2});
  Wire("UN3", {Part("IC1"), 2}, {Part("IC1"), 3});
  ASSERT_TRUE(Play(R"(
    pick 72 12
    type "*DIP8"
    pick 72 14
    click 0 0
    expect "IC1 changed to *DIP8"
    click 0 0
    expect "IC1 not changed"
    pick 70 12
    click 0 0
    key y
    expect "CANCELED"
  )"));
  // The change to eight pins removes pin 9, and with it the trace of UN2, which would be left with
  // a single point.
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("UN1: IC1.1 + R1.1", "UN3: IC1.2 IC1.3"));

  // The key y has just cancelled the same question; F8 is what confirms it.
  ASSERT_TRUE(Play("click 0 0\n expect \"DELETE COMPONENT ?\"\n key F8"));
  EXPECT_EQ(Names(), "R1");
  EXPECT_FALSE(kernel.GetSchematicComponent(LinkOf(ComponentId(1))));
  // The trace of UN1 survives because its bend and R1.1 still make two points, while that of UN3
  // has lost both.
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("UN1: + R1.1"));
  // UN2 keeps R1.2 but not the star of a connected node, since its trace is gone. UN3 has no node
  // left and disappears; the supply nets stay although they are empty.
  EXPECT_THAT(NetTexts(kernel), ElementsAre("SPL0:", "SPL1:", "UN1: R1.1*", "UN2: R1.2"));
}

TEST_F(ComponentEditing, EditsValueAndName) {
  Place("RES", {0, 0});
  ASSERT_TRUE(Play("pick 70 8\n click 0 0\n type \"4K7 0.25W\""));
  // A value is filled up with blanks to 12 characters. Typing nothing but blanks, as below, clears
  // it.
  EXPECT_EQ(kernel.ComponentValueText(Part("R1")), "4K7 0.25W   ");
  ASSERT_TRUE(Play(R"(
    click 0 0
    expect "Current value -4K7 0.25W"
    type "    "
    pick 73 12
    click 170 80
    key F9
    move 700 700
    key F10
    click 170 80
    key F9
    click 500 500
    pick 73 10
    click 490 510
    expect "ORGINAL SIZE :Size 1"
    pick 14 7
    pick 73 6
    click 0 0
    expect "Name R1 invisible"
  )"));
  EXPECT_THAT(kernel.ComponentValueText(Part("R1")), IsEmpty());
  // The label was turned once before F10 and once after. A rotation of 1 shows that F10 took the
  // first turn back, and the second click at (170, 80) that the label was still there.
  EXPECT_EQ(kernel.GetNameLabel(Part("R1")), NameLabel({500, 500}, {.size = 3, .rotation = 1}));
  EXPECT_FALSE(kernel.FindComponent("R1")->flags & kComponentNameVisible);
}

TEST_F(ComponentEditing, TellsAboutPins) {
  Place("74HC00", {0, 0});
  // F7 changes from inches to millimetres: .086 * 25.4 = 2.184. Pin 7, at 600 below the origin, is
  // on the supply net, pin 4 on none.
  ASSERT_TRUE(Play(R"(
    pick 70 4
    click 0 0
    expect "   .086"
    key F7
    expect "  2.184"
    key F10
    pick 70 3
    click 0 -600
    expect "In - SPL0"
    click 0 -300
    expect "NOT IN NET"
  )"));
  EXPECT_THAT(journey.ScreenText(), AllOf(HasSubstr("NAND2"), HasSubstr("DIP14")));
  EXPECT_EQ(kernel.GetCaption({44, 15}), " 2");
  EXPECT_EQ(kernel.GetCaption({44, 2}), " 1");
}

TEST_F(ComponentEditing, RenamesARangeOrAPickedComponent) {
  for (const char* name : {"R1", "R2", "R5", "Q14"}) kernel.CreateComponent(name);
  Place("CAP", {0, 0});
  ASSERT_TRUE(Play(R"(
    pick 75 15
    click 0 0
    type "R1"
    expect "Target R1 already exists"
    pick 75 15
    click 0 0
    type "CX"
    pick 75 12
    type "R"
    pick 75 8
    type "5"
    pick 75 5
    type "R"
    pick 75 3
    type "3"
    pick 75 15
    expect "Target numbers framed by Source numbers"
    pick 75 5
    type "Q"
    pick 75 3
    type "10"
    pick 75 15
    expect "Target Q14 already exists"
    pick 75 3
    type "9"
    pick 75 15
    expect "Total renamed 3 components"
  )"));
  // R1 to R5 spans five numbers, so a start at 10 would reach Q14, which is taken, while a start
  // at 9 ends at Q13. The three parts found then get numbers without gaps: R5 becomes Q11, not
  // Q13. The caption below offers 12, the next one.
  EXPECT_EQ(Names(), "Q9 Q10 Q11 Q14 CX");
  EXPECT_EQ(kernel.GetCaption({75, 2}), " 12");
}

TEST_F(ComponentEditing, RenumbersByColumnsAroundNamesThatStay) {
  for (const Point at : {Point{1100, 0}, {0, 1000}, {600, 0}, {0, -500}, {100, 500}})
    Place("NE555", at);
  kernel.SetComponentOrientation(Part("IC2"), {.mirrored = true});
  kernel.RenameComponent(Part("IC3"), "IC77");
  kernel.CreateComponent("IC3");  // Without pads, it takes no part.
  ASSERT_TRUE(Play("pick 26 15\n expect \"Renumbering completed\""));
  // Parts at x 0 and 100 count as one column, numbered from the top: (100, 500) is IC1 and (0,
  // -500) is IC2. IC3 is taken, so the columns to the right get IC4 and IC5, and the mirrored part
  // comes last as IC6.
  EXPECT_EQ(Names(), "IC5 IC6 IC4 IC2 IC1 IC3");

  ASSERT_TRUE(Play("pick 26 9\n pick 26 7\n expect \"LOWER LEFT\"\n pick 26 15"));
  // From the lower left the first column is numbered upwards, so only IC1 and IC2 change places.
  EXPECT_EQ(Names(), "IC5 IC6 IC4 IC1 IC2 IC3");
  ASSERT_TRUE(Play("pick 26 13\n type \"X\"\n pick 26 15\n expect \"prefix X not found\""));
}

TEST(Numbering, TheLastNumberReachedMustFitAName) {
  using editing::components::NumberedNames;
  EXPECT_THAT(NumberedNames("ABCD", 9998, 2, {}).value(), ElementsAre("ABCD9998", "ABCD9999"));
  // With 9998 taken, the second name would be ABCD10000. That is nine characters, one more than
  // ABCD9999 has, so the whole request fails instead of giving one name.
  EXPECT_FALSE(NumberedNames("ABCD", 9998, 2, {"ABCD9998"}));
}

TEST_F(ComponentEditing, SwapsPinsAndPlaces) {
  Place("74HC00", {0, 0});
  Place("RES", {1000, 0});
  Wire("A", {Part("IC1"), 1}, {Part("R1"), 1});
  // Pin 3 can't be swapped at all, and pin 4 belongs to another gate than pin 1. Pins 1 and 2 are
  // equal inputs of one gate, so the trace may move from one to the other.
  ASSERT_TRUE(Play(R"(
    pick 74 8
    click 0 0
    click 0 -200
    expect "PIN UNSWAPABLE"
    click 0 -300
    expect "CAN'T SWAP SELECTED PINS"
    click 0 0
    click 0 0
    click 0 -100
  )"));
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("A: IC1.2 R1.1"));

  // This command also accepts pins 2 and 4, of different gates. The swap of places that follows
  // leaves the wiring alone: the nets still name the same pins.
  ASSERT_TRUE(
      Play("pick 74 6\n click 0 -100\n click 0 -300\n pick 74 12\n click 0 0\n click 1400 0"));
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("A: IC1.4 R1.1"));
  EXPECT_EQ(NetTexts(kernel).back(), "A: IC1.4* R1.1*");
  EXPECT_EQ(OriginOf("IC1"), Point(1000, 0));
  EXPECT_EQ(OriginOf("R1"), Point(0, 0));
}

TEST_F(ComponentEditing, SwapsGatesWithTheirLinksAndBack) {
  Place("74HC00", {0, 0});
  Place("74HC00", {1000, 0});
  Place("RES", {0, 1000});
  Wire("A", {Part("IC1"), 3}, {Part("R1"), 1});
  const SchematicComponentId gate = *kernel.CreateSchematicComponent("G1");
  // The link is kept on both sides, the gate naming the part and its group, and the part naming
  // the gate. A swap must update both.
  kernel.AddSchematicComponentElement(gate, {0, Part("IC1").number(), 1});
  kernel.SetSchematicElement(LinkOf(Part("IC1")), 1, {0, gate.number(), 0});

  ASSERT_TRUE(Play(R"(
    pick 74 10
    click 0 0
    click 0 1000
    expect "CAN'T SWAP SELECTED GROUPS"
    click 0 0
    click 0 -600
    expect "GROUP NOT FOUND"
    click 0 -100
    click 1000 -300
  )"));
  // The first gate has pins 1 to 3, the second 4 to 6. Pins move to their counterparts, so the
  // trace on output 3 of IC1 ends on output 6 of IC2, and G1 goes from group 1 to group 2.
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("A: IC2.6 R1.1"));
  EXPECT_EQ(NetTexts(kernel).back(), "A: IC2.6* R1.1*");
  EXPECT_THAT(LinkTexts(kernel), ElementsAre("IC1: - - - -", "IC2: - G1 - -", "R1: -"));
  const auto assignment = [&] { return kernel.GetSchematicComponentElement(gate, 1); };
  EXPECT_EQ(assignment(), SchematicElement({0, Part("IC2").number(), 2}));

  // The same two picks swap the gates back, and every link returns to where it was.
  ASSERT_TRUE(Play("click 0 0\n click 1000 -300\n pick 70 1\n expect program LAYOUT"));
  EXPECT_THAT(TraceTexts(kernel), ElementsAre("A: IC1.3 R1.1"));
  EXPECT_THAT(LinkTexts(kernel), ElementsAre("IC1: G1 - - -", "IC2: - - - -", "R1: -"));
  EXPECT_EQ(assignment(), SchematicElement({0, Part("IC1").number(), 1}));
}

}  // namespace
}  // namespace etchwork
