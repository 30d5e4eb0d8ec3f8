// GUNTARI, from the board view.

#include <filesystem>
#include <regex>
#include <string>

#include "modules/integrity.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::HasSubstr;

// A device of two gates, of which the second is wired, and a gate that has lost its component.
constexpr char kBoard[] = R"(000,L3,ANNO,I,I,B,0,0,2,1
100, 1,DIP,0,0,0,0, 0,0,0,0,0,0,0,0,0
200, 1,INV2,IC,DIP, 2, 0,none
201,GN0, 5
202,INV, 0,S, 0,S, 0, 0,none
203, 1,I, 0,v,-1
203, 2,O, 0,v,-1
202,INV, 0,S, 0,S, 0, 0,none
203, 3,I, 0,v,-1
203, 4,O, 0,v,-1
300, 1,IN, 1, 0, 0
301, 0, 1, 3
300, 2,OUT, 1, 0, 0
301, 0, 1, 5
301, 0, 1, 4
300, 3,SPL0, 17, 0, 0
301, 0, 1, 5
400, 1,MAINPAGE, 0,0,0, 0,0,0,2,1
401,0,0
401,2,1
600, 1,IC1, 1, 5, 1, 1,1.000,.500, 4, 0, 0, 7,0,0, 0, 1, 0,0,0
601, 1, 0
601, 2, 0
610, 1,74HC2G04
650, 1,OLD, 1, 1, 1
651, 1, 0, 0
999
)";

constexpr std::string_view kAnnotate = "pick \"Annotate\"\ntype \"y\"";
// The three files take their names from the board, ANNO in the header of kBoard.
constexpr char kLayoutFile[] = "C:\\DATA\\ANNO.FLA";
constexpr char kSchematicFile[] = "C:\\DATA\\ANNO.FSH";
constexpr char kNetlist[] = "C:\\DATA\\ANNO.NET";

TEST(BackAnnotation, WritesTheNetlistAndTheBoardComesBackWhole) {
  Journey journey({.board_text = kBoard});
  Kernel& kernel = journey.kernel();
  // With the layout marked as changed, annotation starts after a single "y". Other words lead to a
  // refusal or to one more question, as the tests below show.
  WriteIntegrityWord(kernel, kLayoutChanged);
  ASSERT_TRUE(journey.Play(kAnnotate));

  // Pins 3 and 4 of IC1 appear as pins 1 and 2 of L1, because the list counts within a gate and L1
  // is the second gate of INV2. The ground pin 5 and the net SPL0 are left out, and OLD has NONE
  // for its device.
  EXPECT_EQ(std::regex_replace(journey.Read(kNetlist), std::regex("\r\n"), " "),
            "(PATH,ANNO() (COMPONENTS OLD,NONE L1,INV2,2,IC1 ) (VALUES L1,74HC2G04 ) "
            "(NODES (IN L1,1 ) (OUT L1,2 ) ) ),ANNO ");
  // The mark is two bytes at offset 6 of the layout file: a letter and a number.
  EXPECT_EQ(journey.Read(kLayoutFile).substr(6, 2), "I\x0A");

  ASSERT_TRUE(journey.Play("expect program JOVANTIK"));
  // The board has been through its file and back by now. Net OUT still has both of its nodes,
  // including the ground pin that the netlist does not mention.
  EXPECT_EQ(kernel.GetNet(NetId(2))->node_count, 2);
  EXPECT_EQ(kernel.GetNetNode(NetId(2), 2)->pin, (PinId{ComponentId(1), 4}));
  // The wired gate has received a schematic component of its own, while the gate that had lost its
  // component was removed.
  EXPECT_TRUE(kernel.FindSchematicComponent("L1"));
  EXPECT_FALSE(kernel.FindSchematicComponent("OLD"));
}

TEST(BackAnnotation, TellsTheStartMenuWhatBecameOfTheIntegrityWord) {
  // No word means that none was written to the board, and an empty schematic means that the file
  // does not exist. In the last case bytes 6 and 7 of the digits are overwritten. The octal escape
  // there ends after three digits, so the 8 and 9 behind it are the untouched rest of the file.
  const struct {
    std::optional<int> word;
    std::string schematic;
    std::string answers;
    int code;
    std::string marked_schematic;
  } cases[] = {
      {std::nullopt, "0123456789", "type \"Y\"", 3, "0123456789"},
      {9, "", "type \"Y\"", 9, ""},
      {0, "0123456789", "expect \"unnecessary\"\ntype \"\"\ntype \"Y\"", 8, "012345I\01389"},
  };
  for (const auto& [word, schematic, answers, code, marked_schematic] : cases) {
    // This program takes the place of JOVANTIK and only waits for a key. The real one would read
    // the board back, and neither the code in the slot nor the emptied database could then be
    // seen.
    const ProgramEntry waiting = [](Machine& machine) { machine.keyboard.ReadKeyBlocking(); };
    Journey journey({.board_text = kBoard, .programs = {{"JOVANTIK", waiting}}});
    if (word) WriteIntegrityWord(journey.kernel(), *word);
    if (!schematic.empty()) journey.Write(kSchematicFile, schematic);

    ASSERT_TRUE(journey.Play("pick \"Annotate\"\n" + answers));
    EXPECT_EQ(journey.kernel().GetSlotElement(kReentrySlot, 1)->c, code);
    EXPECT_EQ(journey.Read(kSchematicFile), marked_schematic);
    EXPECT_EQ(journey.kernel().CountComponents().count, 0);
  }
}

TEST(BackAnnotation, ARefusalOrAFailedSaveKeepsTheBoard) {
  Journey journey({.board_text = kBoard});
  Kernel& kernel = journey.kernel();
  WriteIntegrityWord(kernel, kSchematicChanged);
  ASSERT_TRUE(journey.Play("pick \"Annotate\"\nexpect program LAYOUT"));
  EXPECT_THAT(journey.MessageLine(), HasSubstr("Front annotation required !"));

  // The word has to be replaced first, since the one above refuses before it asks anything.
  // Answering "n" must leave no trace, so L1 may not have been created.
  WriteIntegrityWord(kernel, kLayoutChanged);
  ASSERT_TRUE(journey.Play("pick \"Annotate\"\ntype \"n\"\nexpect program LAYOUT"));
  EXPECT_FALSE(kernel.FindSchematicComponent("L1"));

  // A directory with the name of the layout file makes the save fail for ANNO. The second name
  // fails because it is a path. Both times the component must survive, as the database may be
  // deleted only once its file is written.
  std::filesystem::create_directory(journey.LinuxPath(kLayoutFile));
  for (const char* name : {"ANNO", "..\\OUT"}) {
    kernel.RenamePage(kBoardPage, name);
    ASSERT_TRUE(journey.Play(kAnnotate));
    EXPECT_THAT(journey.MessageLine(), HasSubstr("Can't Save"));
    EXPECT_EQ(kernel.CountComponents().count, 1);
  }
  EXPECT_FALSE(journey.Exists(kNetlist));
}

TEST(BackAnnotation, ANetlistThatCannotBeWrittenIsReportedAndTheBoardIsInItsFile) {
  Journey journey({.board_text = kBoard});
  // Here the layout file can be written and only the netlist cannot. By then the database is
  // already deleted, so the message warns of it and the board has to be found in the file.
  std::filesystem::create_directory(journey.LinuxPath(kNetlist));
  ASSERT_TRUE(journey.Play(std::string(kAnnotate) + "\nexpect \"CAN'T OPEN\""));

  EXPECT_EQ(journey.program(), "LAYOUT");
  EXPECT_THAT(journey.MessageLine(), HasSubstr("WARNING < DBASE DELETED >"));
  EXPECT_THAT(journey.Read(kLayoutFile), HasSubstr("IC1"));
}

}  // namespace
}  // namespace etchwork
