// Devices on their way between files, the database and the editor, and what a visit leaves behind.

#include "library/device_journey.h"
#include "platform/text.h"
#include "support/disk_limit.h"

namespace etchwork {
namespace {

using testing::HasSubstr;

// Plays visits to the device program and then checks the database, the files and the message line.
// Each test makes its own DeviceJourney and prepares the files, devices or parameters it needs
// before the first Play. What the screen shows on the way is checked by "expect" inside the
// scripts, and what remains afterwards is read straight from the kernel. Tests about overwriting
// and deleting use AddUsedDevice, since a device that a component refers to must keep its id.
std::vector<std::string> DeviceNames(Kernel& kernel) {
  std::vector<std::string> names;
  for (const Device& device : kernel.Devices()) names.push_back(TrimmedRight(device.name));
  return names;
}

// The component U1 is what makes the device count as used. The device itself has no groups yet, so
// a group count above 0 later shows that contents were loaded into it.
DeviceId AddUsedDevice(Kernel& kernel, std::string_view name) {
  const DeviceId device = *kernel.CreateDevice(name);
  kernel.SetComponentDevice(*kernel.CreateComponent("U1"), device);
  return device;
}

// All that the editor has reason to touch.
std::string StateOf(Kernel& kernel) {
  std::string state;
  const auto note = [&](int value) { state += std::to_string(value) + " "; };
  note(kernel.GetCurrentPage().id.number());
  note(kernel.GetParameter(kParamSide));
  note(kernel.CountComponents().count);
  note(kernel.GetLibraryUsage());
  note(kernel.GetDevice(kScratchDevice).has_value());
  // Two values share one number: flags 2 and device 7 give 2007. A change in either shows up in
  // the comparison.
  for (const Component& part : kernel.Components()) note(part.flags * 1000 + part.device.number());
  // Symbols are asked for id by id, negative ids included, and an id without a symbol adds
  // nothing. A symbol left behind or lost therefore changes the text.
  for (int id = -10010; id < 100; ++id) {
    if (const auto symbol = kernel.GetSymbol(SymbolId(id))) note(id * 1000 + symbol->flags);
  }
  for (const Device& device : kernel.Devices()) state += device.name;
  return state;
}

TEST(DeviceLibrary, AVisitLeavesTheBoardAsItWasByEveryWayOut) {
  // Each pair is a way of leaving and the program that must be running afterwards.
  for (const auto& [way_out, next] : {std::pair{"pick 60 1", "RAVOTS"},
                                      {"pick 60 14", "CRUVENTO"},
                                      {"pick 60 2", "KALFERN"},
                                      {"pick 1 15", "KALFERN"}}) {
    SCOPED_TRACE(way_out);
    DeviceJourney journey("DEMO.ALA");
    Kernel& kernel = journey.kernel();
    kernel.CreateSymbol("@DIM", kDimensionSymbol);
    kernel.CreateSymbol("@DES", kDesignNotesSymbol);
    // One symbol is hidden beforehand and the other is not. Fetching hides the dimensions as well,
    // so on the way out each must get back its own state; showing or hiding both alike would fail.
    kernel.SetSymbolFlags(kDesignNotesSymbol, SetBits(kSymbolHidden));
    const std::string before = StateOf(kernel);

    ASSERT_TRUE(journey.Play(DeviceJourney::Fetch("74HC00")));
    EXPECT_EQ(kernel.GetSymbol(kDimensionSymbol)->flags, kSymbolHidden);
    // The visit is left untidy on purpose: a group deleted, the device dropped, and a new one
    // begun with only its gate symbol chosen.
    ASSERT_TRUE(journey.Play("pick 64 14\n" + journey.ClickPin("GR: 1", 1) +
                             "pick 73 2\n pick 80 10\n type \"NPN\"\n" + way_out));
    EXPECT_EQ(journey.program(), next);
    EXPECT_EQ(StateOf(kernel), before);
  }
}

TEST(DeviceLibrary, SavingOverADeviceInUseAsksAndKeepsItsId) {
  DeviceJourney journey;
  Kernel& kernel = journey.kernel();
  // With FIRST ahead of it, the device in use is not simply the first entry in the database.
  kernel.CreateDevice("FIRST");
  const DeviceId used = AddUsedDevice(kernel, "74HC00");
  ASSERT_TRUE(journey.Play(DeviceJourney::Fetch("74HC00") + R"(
    pick 6 15
    expect "Warning !!.Device used in component"
    pick 15 1
  )"));
  // 15 1 declines, so the device in the database is still the empty one.
  EXPECT_EQ(kernel.GetDevice(used)->group_count, 0);

  // 15 2 agrees, and the contents go in under the old id. The second round takes the device from
  // the database instead of the file, and its prefix GATEWAY is cut to five characters.
  ASSERT_TRUE(journey.Play(R"(
    pick 6 15
    pick 15 2
    pick 73 2
    pick 69 9
    field "74HC00"
    pick 62 7
    type "GATEWAY"
    pick 6 15
    pick 15 2
  )"));
  EXPECT_EQ(kernel.GetDevice(used)->group_count, 4);
  EXPECT_EQ(kernel.GetDevicePrefix(used), "GATEW");
}

TEST(DeviceLibrary, AFailedSaveLeavesTheOldFileWhole) {
  DeviceJourney journey;
  const std::string before = journey.DeviceFile("74HC00");
  ASSERT_TRUE(journey.Play(DeviceJourney::Fetch("74HC00")));
  {
    // The limit is set only after the fetch and ends with this block, so it bears on the save
    // alone and not on reading the file back.
    const DiskLimit full(20);
    ASSERT_TRUE(journey.Play("pick 6 11\n pick 15 2"));
  }
  EXPECT_THAT(journey.MessageLine(), HasSubstr("ERR: 57 ERL: 27120"));
  EXPECT_EQ(journey.DeviceFile("74HC00"), before);
}

TEST(DeviceLibrary, AFailedFetchTellsWhyAndLeavesWhatWasChosen) {
  // The cases fail at different depths: a file cut short, one without a layout, one whose second
  // group has no symbol although the first has, and a layout name that leads out of the library.
  // For the last, C:\DIP8.LAY does exist, so "not found" comes from the name and not from a
  // missing file.
  const std::pair<std::string, std::string> cases[] = {
      {"DEVICE BAD\nLAYOUT", "Can't fetch BAD (format or disk error)"},
      {"DEVICE BAD\nEND\n", "No layout reference data in device"},
      {"DEVICE BAD\nLAYOUT DIP14\nGROUP NAND2\nGROUP GONE\nEND\n", "<GONE.SCH> not found"},
      {"DEVICE BAD\nLAYOUT ..\\DIP8\nEND\n", "<..\\DIP8.LAY> not found"},
  };
  for (const auto& [file, message] : cases) {
    DeviceJourney journey;
    journey.Write("C:\\LIB\\BAD.DEV", file);
    journey.Write("C:\\DIP8.LAY", journey.Read("C:\\LIB\\DIP8.LAY"));
    ASSERT_TRUE(
        journey.Play("pick 80 14\n type \"TO92\"\n pick 80 10\n type \"NPN\"\n"
                     "pick 80 16\n type \"1\"\n" +
                     DeviceJourney::Fetch("BAD")));
    EXPECT_THAT(journey.MessageLine(), HasSubstr(message));

    // Only a name was still to be given before the fetch. Giving it now must yield two figures,
    // the footprint and one group, with the 3 pads of TO92 and not the 14 of DIP14.
    ASSERT_TRUE(journey.Play("pick 80 18\n type \"NEW\""));
    EXPECT_EQ(journey.kernel().CountComponents().count, 2);
    EXPECT_EQ(journey.kernel().GetSymbol(journey.Figure("TO92").symbol)->pad_count, 3);
  }
}

TEST(DeviceLibrary, AWarningAboutSkippedPinsOutlastsTheRedraw) {
  // DIP14 has no pad 15, two pins cannot share pad 1, and INVERTER has two entries for three pins.
  // The device is opened all the same, without the pins that do not fit.
  const std::pair<std::string, std::string> cases[] = {
      {"PIN 15 0 1 0\n", "VCn/GND pin not found in layout symbol"},
      {"GROUP NAND2\nPIN 1 0 0 1\nPIN 1 0 0 1\n", "Pin  1occupied/missing in DIP14"},
      {"GROUP INVERTER\nPIN 1 0 0 1\nPIN 2 0 0 1\nPIN 3 0 0 1\n", "Not enough entries"},
  };
  for (const auto& [pins, warning] : cases) {
    DeviceJourney journey;
    journey.Write("C:\\LIB\\ODD.DEV", "DEVICE ODD\nLAYOUT DIP14\n" + pins + "END\n");
    ASSERT_TRUE(journey.Play(DeviceJourney::Fetch("ODD") + "expect \"End edit\""));
    EXPECT_THAT(journey.MessageLine(), HasSubstr(warning));
  }
}

TEST(DeviceLibrary, F1LoadsTheDeviceOnViewAlsoAfterAPageTurn) {
  DeviceJourney journey;
  Kernel& kernel = journey.kernel();
  const DeviceId used = AddUsedDevice(kernel, "74HC00");
  ASSERT_TRUE(journey.Play(R"(
    pick 60 12
    type ""
    pick 7 15
    pick 7 14
    pick 7 17
    pick 7 2
  )"));
  // Loading redraws the list. The same top row afterwards shows that it did not jump back to
  // another page.
  const std::string top_row = kernel.GetCaption({7, 15});
  ASSERT_TRUE(journey.Play("key F1\n expect \"27C64 (<F1> to load this device)\""));
  EXPECT_EQ(kernel.GetCaption({7, 15}), top_row);

  ASSERT_TRUE(journey.Play(R"(
    pick 7 3
    expect "*27C64"
    pick 7 13
    key F1
    expect "Overwrite 74HC00 in data base ?"
    pick 15 2
    pick 7 1
  )"));
  // The overwritten device keeps its place before the new one. Only U1 is left as a component and
  // no symbols remain, so loading from the list clears up after itself.
  EXPECT_THAT(DeviceNames(kernel), testing::ElementsAre("74HC00", "27C64"));
  EXPECT_EQ(kernel.GetDevice(used)->group_count, 4);
  EXPECT_EQ(kernel.CountComponents().count, 1);
  EXPECT_FALSE(kernel.Symbols().First());
}

TEST(DeviceLibrary, AnAliasLoadsItsParentFromAnyListedDirectory) {
  DeviceJourney journey;
  // Only the third directory holds the parent's file, so the search has to go on past the first
  // two.
  journey.Write("C:\\DLIB.PRM", "C:\\A\\\r\nC:\\B\\\r\nC:\\THIRD\\\r\n");
  journey.Write("C:\\THIRD\\LONGNAME.DEV", journey.Read("C:\\LIB\\74HC04.DEV"));
  // Alias and parent take eight characters each, padded with blanks: HEX stands for LONGNAME,
  // which fills its field with no blank after it, and LOST for NOWHERE. CUT has no parent.
  journey.Write("C:\\AALIAS.001", "HEX     LONGNAMELOST    NOWHERE CUT");
  ASSERT_TRUE(journey.Play(R"(
    pick 60 11
    type "Z"
    expect "ALIAS(prfx)-Z No file"
    pick 60 11
    type ""
    pick 7 15
    expect "HEX/LONGNAME (<F1> to load"
    key F1
    pick 7 14
    expect "Browse aliases"
  )"));
  EXPECT_THAT(journey.MessageLine(), HasSubstr("NOWHERE.DEV not found"));
  EXPECT_EQ(journey.kernel().FindDevice("HEX").value().group_count, 6);
  EXPECT_EQ(journey.kernel().CountComponents().count, 0);
}

TEST(DeviceLibrary, ListsDeviceFilesOneAfterAnother) {
  DeviceJourney journey;
  journey.Write("C:\\LIB\\BAD.DEV", "");
  ASSERT_TRUE(journey.Play(R"(
    pick 60 13
    field "74HC00"
    field "YES"
    expect "Lref:DIP14,Quad NAND gate"
    expect "VC1:SPL1, 14"
    expect "11:-1(v) "
    expect "End device"
    field "Continue...."
    field "BAD"
    field "YES"
  )"));
  EXPECT_THAT(journey.MessageLine(), HasSubstr("Can't fetch BAD"));

  ASSERT_TRUE(journey.Play(R"(
    pick 60 13
    field "27C64"
    field "YES"
    field "Continue...."
    field "Cancel"
    field "Continue...."
    pick 69 13
    field "RES"
    field "YES"
    expect "End edit"
  )"));
}

TEST(DeviceLibrary, ShowsUsageAndDeletesOnlyUnusedDevices) {
  DeviceJourney journey;
  Kernel& kernel = journey.kernel();
  // With 140 devices before it, USED is not on the first page and has to be reached with "Next
  // page".
  for (int number = 0; number < 140; ++number) kernel.CreateDevice("D" + std::to_string(number));
  AddUsedDevice(kernel, "USED");
  ASSERT_TRUE(journey.Play(R"(
    pick 12 14
    field "Next page"
    field "USED"
    expect "Can't be deleted"
    field "Continue...."
    field "Cancel"
    pick 12 8
    field "Continue...."
  )"));
  EXPECT_THAT(DeviceNames(kernel), testing::ElementsAre("USED"));
}

TEST(DeviceLibrary, AOneShotJobEndsWithItsDeviceAndReturnsToItsCaller) {
  DeviceJourney journey("DEMO.ALA");
  Kernel& kernel = journey.kernel();
  // The job is handed over in parameters before the program starts. The device is then on view
  // without a fetch, and 73 2, which elsewhere makes room for the next device, ends the program
  // and goes to LAYOUT.
  kernel.SetParameter(kParamDeviceJob, 1);
  kernel.SetParameter(kParamDeviceReturn, 1);
  const DeviceId device = kernel.LoadDeviceFile("C:\\LIB\\NE555.DEV").id;
  kernel.SetParameterWord(kParamSymbolEditId, device.number());
  ASSERT_TRUE(journey.Play("expect \"NE555\"\n pick 73 2\n expect program LAYOUT"));
}

TEST(DeviceLibrary, FindsSymbolsAndDevicesInTheChosenDirectories) {
  DeviceJourney journey;
  journey.Write("C:\\MINE\\OWN.LAY", journey.Read("C:\\LIB\\DIP8.LAY"));
  journey.Write("C:\\MINE\\OWN.DEV", "DEVICE OWN\nLAYOUT OWN\nGROUP NPN\nEND\n");
  ASSERT_TRUE(journey.Play(R"(
    pick 60 6
    type "C:\\MINE"
    pick 60 8
    type "C:\\MINE"
  )" + DeviceJourney::Fetch("OWN") +
                           "pick 74 5"));
  // OWN.LAY is a copy of DIP8, so 8 pads show that it was found in C:\MINE. The choice does not
  // alter the stored device directory.
  EXPECT_EQ(journey.kernel().GetSymbol(kScratchSymbol)->pad_count, 8);
  EXPECT_EQ(journey.kernel().GetSystemString(SystemString::kDeviceDirectory), "C:\\LIB\\");
}

TEST(DeviceLibrary, ADefectiveSetUpFileEndsTheProgram) {
  DeviceJourney journey;
  const std::string setup = journey.Read("C:\\SETUP.PRM");
  // The file is cut just before its last "none". Were that word absent, substr would return the
  // whole text and the file would not be defective.
  journey.Write("C:\\SETUP.PRM", setup.substr(0, setup.rfind("none")));
  ASSERT_TRUE(journey.Play("expect \"SETUP.PRM file not available or defective\""));
  EXPECT_EQ(journey.kernel().GetCurrentPage().id, kBoardPage);
}

}  // namespace
}  // namespace etchwork
