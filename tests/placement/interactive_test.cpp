/*
 * Plays scripted sessions in the interactive placer and checks what they leave on the board, in
 * the setup file and in extended memory. A test builds a board on a PlacerJourney, plays picks,
 * clicks and typed text, then looks at the kernel or at files read back from disk. A later script
 * on the same journey goes on from where the earlier one stopped. The placer saves its settings
 * when it is left, so a test has to play an exit before it reads them back.
 */
#include "placement/placer_journey.h"
#include "platform/packing.h"
#include "support/disk_limit.h"

namespace etchwork::placement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Counts what is drawn in the placer's own symbol, which holds grid lines and zones alike.
int DrawnElements(Kernel& kernel) {
  return static_cast<int>(kernel.SymbolElements(kPlacerGridSymbol).ToVector().size());
}

// Components without a name are left out. The rest keep the kernel's order, so ElementsAre on the
// result checks that order too.
std::vector<std::string> NamesWith(Kernel& kernel, int flag) {
  std::vector<std::string> names;
  for (const Component& component : kernel.Components(WithBits(flag))) {
    if (!component.name.empty()) names.push_back(component.name);
  }
  return names;
}

TEST(InteractivePlacer, KeepsItsSettingsAndLeavesNothingOnTheBoard) {
  PlacerJourney journey;
  ASSERT_TRUE(journey.Play(R"(
    expect "Can't load parameters"
    pick 5 14
    type "1.001"
    pick 5 12
    type "16"
    pick 6 11
    pick 6 6
    type ".15"
    pick 6 6
    type ".04"
    pick 51 14
    pick 51 11
    type ".05"
    expect "Gr: 0.050"
    pick 10 16
    pick 11 6
    click 250 0
    pick 11 5
    move 0 50
    key F9
    pick 31 5
    pick 15 6
    type "R*"
    pick 11 1
    pick 10 15
    pick 16 4
    type "R*"
    expect "Prefix already used in GRID #1 menu. Remove it? <Y/N>"
    key n
    pick 16 8
    type "R*"
    key y
    pick 12 1
    pick 10 1
  )"));
  ASSERT_TRUE(journey.Play(kExit));

  PlacerSetup expected = DefaultSetup();
  expected.clearance = {1001, 0};
  expected.snap_mode = 2;
  expected.snap_steps[2] = 40;
  // The default X lines run from -16000 in steps of 600, so index 27 holds 200 and index 28 holds
  // 800. The clicked line at 250 belongs between them, as the list is sorted.
  expected.grids[0].lines[kX].insert(expected.grids[0].lines[kX].begin() + 28, 250);
  expected.grids[0].rotation_enabled = false;
  // Answering n left "R*" in the first grid. Answering y moved it to the second, and the slot it
  // came from then holds one space, not an empty string.
  expected.grid_prefixes[0][1] = " ";
  expected.grid_prefixes[1][2] = "R*";
  // Comparing whole setups also shows changes that no line above expects, such as a trace of the
  // ".15" that ".04" replaced.
  EXPECT_EQ(journey.SavedSetup(), expected);
  EXPECT_FALSE(journey.kernel().Components().First());
  EXPECT_FALSE(journey.kernel().GetSymbol(kPlacerGridSymbol));

  // Started again, the placer has to show the values that went through the file.
  ASSERT_TRUE(journey.Play(kStartAgain));
  EXPECT_EQ(journey.kernel().GetCaption({5, 13}), " 1.001");
  EXPECT_EQ(journey.kernel().GetCaption({16, 8}), "R*");
  EXPECT_EQ(journey.kernel().SelectedItem(31), 5);
}

TEST(InteractivePlacer, SaysWhenItHasNoLayoutOrCannotSave) {
  PlacerJourney undefined;
  undefined.kernel().SetParameter(kParamLayoutUndefined, 1);
  ASSERT_TRUE(undefined.Play("expect \"Layout undefined\"\nkey Space\nexpect program LAYOUT"));
  EXPECT_FALSE(undefined.Exists(kSetupFile));

  constexpr std::string_view kFailedExit = "pick 0 1\nexpect \"Can't save setup parameters\"";
  PlacerJourney astray;
  // The setup file is named after the board page, so this name would lead out of the data
  // directory to C:\OUT.PLC. The save has to fail and leave no file there.
  astray.kernel().RenamePage(kBoardPage, "..\\OUT");
  ASSERT_TRUE(astray.Play(kFailedExit));
  EXPECT_FALSE(astray.Exists("C:\\OUT.PLC"));

  PlacerJourney full;
  // The limit begins after the journey is built, so the board is set up without it and the save
  // meets it.
  const DiskLimit limit(1000);
  EXPECT_TRUE(full.Play(kFailedExit));
}

TEST(InteractivePlacer, DrawsEachGridLineOnce) {
  PlacerJourney journey;
  PlacerSetup setup = DefaultSetup();
  setup.grids[2].lines = {{{-1000, 0, 1000, 2000}, {500}}};
  journey.WriteSetup(setup);

  ASSERT_TRUE(journey.Play(R"(
    pick 10 14
    pick 13 4
    click 0 0       # dropped where it was
    click 0 0
    click -1000 0   # merged with another
    click 1000 0
    click 300 500   # the horizontal one, cancelled
    move 300 900
    pick 3 3
    pick 13 3
    click 2050 0
  )"));
  // Merging -1000 into 1000 and deleting 2000, which the click at 2050 reaches, leaves X lines at
  // 0 and 1000. With the horizontal line at 500, whose move was cancelled, that makes three.
  EXPECT_EQ(DrawnElements(journey.kernel()), 3);

  ASSERT_TRUE(journey.Play(R"(
    pick 70 4
    type ".05"
    pick 13 5
    expect "Too many lines .. "
    key Space
    pick 13 1
    pick 10 1
    pick 0 1
  )"));
  EXPECT_THAT(journey.SavedSetup().grids[2].lines[kX], ElementsAre(0, 1000));
  // A list holds at most 319 lines, and a count of 320 is refused when a setup is read. A step of
  // 50 asks for more than that, so the filling stops at the limit and keeps what it has.
  EXPECT_EQ(journey.SavedSetup().grids[2].lines[kY].size(), 319U);
}

TEST(InteractivePlacer, MakesAGridForAReference) {
  PlacerJourney journey;
  journey.AddPart("U1", {900, 400});
  // U2 stands at x = 2000, so the click there finds it and shows its symbol, SU2. The name typed
  // later, "SU1", is a symbol and not a component, hence "UNDEFINED".
  journey.AddPart("U2", {300, 300}, {2000, 0});
  ASSERT_TRUE(journey.Play(R"(
    pick 10 15
    pick 64 3
    expect "Can't find the symbol"
    pick 65 14
    click 2000 0
    expect "SU2"
    pick 65 7
    field "SU1"
    expect "UNDEFINED"
    pick 65 11
    field "U1"
    pick 65 1
    pick 66 8
    click 0 0
    move 700 300
    expect "X =  0.000  Y =  0.300"
    key F8
    pick 66 13
    pick 67 4
    pick 67 7
    pick 67 6
    type "0"
    pick 67 7
    pick 64 3
    expect "Too many rows"
    pick 67 6
    type "8"
    pick 64 3
    pick 64 1
    pick 12 1
    pick 10 1
    pick 0 1
  )"));

  const PlacerSetup saved = journey.SavedSetup();
  EXPECT_EQ(saved.auto_grids[1].component_name, "U1");
  // The board is 10000 wide and 10000 / 9 is 1111. The line at -450 centres the 900 wide part on
  // 0, and its neighbours are 1111 away.
  EXPECT_THAT(saved.grids[1].lines[kX], IsSupersetOf({-1561, -450, 661}));
  // Eight rows on a board 8000 high are 1000 apart, and they pass through the 300 set with the
  // cursor. The 0 typed first counts as too many rows.
  EXPECT_THAT(saved.grids[1].lines[kY], IsSupersetOf({-700, 300, 1300}));
}

TEST(InteractivePlacer, MovesTurnsAndPutsBack) {
  PlacerJourney journey;
  const ComponentId part = journey.AddPart("U1", {400, 200});

  // The part is picked up and moved about but never put down, so its placement must stay as it
  // was.
  ASSERT_TRUE(journey.Play("pick 0 10\nclick 100 0\nkey F8\nmove 900 900\nkey F7\nview\nkey F9"));
  EXPECT_EQ(journey.PlacementOf(part), Placement{});

  // The part is held 100 to the right of its origin. Dropped at 1100, it has its origin at 1000,
  // so the turn in between does not turn that offset.
  ASSERT_TRUE(journey.Play("click 100 0\npick 2 10\nclick 1100 500"));
  const Placement turned{.origin = {1000, 500}, .rotation = 1};
  EXPECT_EQ(journey.PlacementOf(part), turned);

  ASSERT_TRUE(journey.Play("pick 60 3\nclick 1000 500\nmove -2000 0\npick 62 3"));
  EXPECT_EQ(journey.PlacementOf(part), turned);

  // Turned, the default grid has X lines at multiples of 200 and Y lines at 200 + 600 n.
  ASSERT_TRUE(journey.Play("click 1000 500\nclick 590 590"));
  // In X, 590 is nearest to 600. In Y the lines around it are 200 and 800, and 800 is nearer.
  EXPECT_EQ(journey.BoxOf(part).least, (Point{600, 800}));

  // Now the two spacings have changed places: X has lines at 200 and 800, Y at multiples of 200,
  // so the same click gives 800 and 600.
  ASSERT_TRUE(journey.Play("pick 63 9\npick 60 3\nclick 750 850\nclick 590 590"));
  EXPECT_EQ(journey.BoxOf(part).least, (Point{800, 600}));

  EXPECT_TRUE(journey.Play(R"(
    pick 60 4
    click 950 650
    expect "Grid #1"
    pick 61 8
    pick 60 3
    click 950 650
    expect "No nodes in selected grid"
  )"));
}

TEST(InteractivePlacer, FixesAndShowsWhatIsFixed) {
  PlacerJourney journey;
  int x = 0;
  for (const char* name : {"U1", "U10", "U2", "R1", "R2"}) {
    // The parts stand 1000 apart in list order, so a click at x = 2000 means U2.
    journey.AddPart(name, {300, 100}, {x++ * 1000, 0});
  }
  Kernel& kernel = journey.kernel();

  // Typing "U1" must not fix U10 as well. The window from 2500 to 4100 holds R1 whole, but R2
  // starts at 3950 and sticks out, so it stays unfixed.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 8
    pick 1 9
    type "U1"
    pick 1 10
    click 2500 -500
    click 4100 500
    pick 1 11
    click 0 0
    expect "Component is already fixed"
    pick 1 15
    click 2000 0
    expect "Toggle display to ALL mode"
    pick 1 6
    click 1000 0
    expect "Component is unfixed"
  )"));
  EXPECT_THAT(NamesWith(kernel, kComponentLocked), ElementsAre("U1", "R1"));
  EXPECT_THAT(NamesWith(kernel, kComponentShown), ElementsAre("U1", "R1"));

  ASSERT_TRUE(journey.Play("pick 1 3\npick 1 1"));
  EXPECT_THAT(NamesWith(kernel, kComponentLocked), IsEmpty());
  EXPECT_EQ(NamesWith(kernel, kComponentShown).size(), 5U);
}

TEST(InteractivePlacer, AddsAndDeletesZones) {
  PlacerJourney journey;
  // Two corners with the same x enclose nothing and are refused. The click that deletes lies on
  // the right edge of the first zone, so an edge counts as part of its zone.
  ASSERT_TRUE(journey.Play(R"(
    pick 0 3
    expect "No zones to delete"
    key Space
    pick 0 5
    click 0 0
    click 0 1000
    expect "Illegal zone"
    key Space
    click 0 0
    click 1000 1000
    click 3000 3000
    click 2000 2000
    pick 0 4
    click 1000 500
  )"));
  EXPECT_EQ(DrawnElements(journey.kernel()), 1);

  ASSERT_TRUE(journey.Play(kExit));
  // The corners were clicked from upper right to lower left, and are stored with the least one
  // first.
  EXPECT_THAT(journey.SavedSetup().zones, ElementsAre(Box{{2000, 2000}, {3000, 3000}}));
}

std::vector<int> FirstWords(std::string_view bytes, int count) {
  std::vector<int> words;
  for (int word = 0; word < count; ++word) words.push_back(UnpackWord(bytes, 2 * word));
  return words;
}

TEST(HandOver, HoldsFlagsAndNetListsAndSkipsWildNumbers) {
  PlacerJourney journey;
  const ComponentId first = journey.AddPart("U1", {400, 200}, {}, 4);
  const ComponentId second = journey.AddPart("R1", {400, 200});
  journey.kernel().SetComponentFlags(first, SetBits(kComponentLocked));
  journey.kernel().SetComponentOrientation(second, {.mirrored = true});
  // R1 has two pins, so its pin 3 does not exist, and neither does component 20000. The lists
  // handed over have to do without them.
  journey.Join("A", {{first, 3}, {second, 1}, {second, 0}, {second, 3}, {ComponentId(20000), 1}});
  journey.Join("SPL0", {{first, 1}, {first, 2}, {first, -5}}, NetId(3));
  journey.Join("FAR", {{second, 2}}, NetId(20000));

  PlacerSetup setup = DefaultSetup();
  setup.grid_prefixes[1][0] = "R*";
  setup.orientation_prefixes[kFirstPinDown][0] = "R1";
  journey.WriteSetup(setup);
  ASSERT_TRUE(journey.Play("pick 0 15\nexpect program MURDANE3"));

  const std::string file = journey.Read("C:\\PLACER.PLD");
  ASSERT_EQ(file.size(), 25658U);
  EXPECT_THAT(FirstWords(file, 5), ElementsAre(2, 0x21B, 0x1025, 0x618, 0));
  // The hand-over file ends with the first 5142 bytes of the setup: 20516 + 5142 = 25658.
  EXPECT_EQ(file.substr(20516), journey.Read(kSetupFile).substr(0, 5142));

  // PLACER.TMP holds the handles of the extended memory blocks, one word each, and `offset` picks
  // the word. The length is passed to the string because the bytes contain zeros.
  const auto block = [&](int offset) {
    const auto handle = UnpackWord(journey.Read("C:\\PLACER.TMP"), offset);
    const auto bytes = journey.extended_memory().Bytes(handle);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  EXPECT_THAT(FirstWords(block(0), 4), ElementsAre(0, 1, 6, 0));
  EXPECT_THAT(FirstWords(block(2), 9), ElementsAre(0, 2, 3, 1, 1, 0, 1, 1, 0));

  // Going back to the placer frees the blocks, so they have to be read before this.
  ASSERT_TRUE(journey.Play("pick 0 1\nexpect program MURDANE1"));
  EXPECT_EQ(journey.extended_memory().FreeKilobytes(), ExtendedMemory::kDefaultKilobytes);
}

TEST(HandOver, StartsAgainWithoutEnoughExtendedMemory) {
  PlacerJourney journey({.extended_kilobytes = 50});
  ASSERT_TRUE(journey.Play(R"(
    pick 0 15
    expect "Insufficient XMS memory"
    key Space
    expect "Can't find extended memory"
    key Space
    expect "Autoplace"
  )"));
  // The refused hand-over must not keep a part of the memory it found.
  EXPECT_EQ(journey.extended_memory().FreeKilobytes(), 50);
}

}  // namespace
}  // namespace etchwork::placement
