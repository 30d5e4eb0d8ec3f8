// RAVOTS and the symbol files.

#include <regex>

#include "library/hub_fixture.h"

namespace etchwork {
namespace {

using testing::ElementsAre;

// These tests load, copy, save and browse symbol files, each with its own disk and library, and
// then compare the kernel, the captions or the files with what was expected. OnePadFile supplies a
// small valid file. Its caller picks the x of the single pad, so a pad position found later tells
// which file was read. The name in its N record differs from the file names in use, which lets a
// test see that a loaded symbol is called after its file.
std::string OnePadFile(int x) {
  return "MARK75\r\nN INSIDE\r\nP " + std::to_string(x) + " 0 62 75 62 75 62 32 0 0\r\nEND\r\n";
}

TEST(HubFiles, ALoadedSymbolTakesOverTheComponentsOfItsNamesake) {
  HubJourney journey;
  journey.AddSymbol("OTHER");
  const SymbolId old = journey.AddSymbol("RES", 2);
  const ComponentId user = journey.AddComponent("R1", old);
  journey.Write("C:\\LIB\\RES.LAY", OnePadFile(700));

  ASSERT_TRUE(journey.Play("pick 3 15\n type \"RES\"\n expect \"RES loaded\""));
  EXPECT_THAT(journey.SymbolNames(), ElementsAre("OTHER", "RES"));
  // The id has to survive the load, because components refer to their symbol by id.
  EXPECT_EQ(journey.kernel().FindSymbol("RES")->id, old);
  EXPECT_EQ(journey.kernel().GetComponentPin({user, 1})->at, (Point{700, 0}));
  // The old RES had two pads and the file has one, so pin 2 must vanish instead of keeping its old
  // place.
  EXPECT_FALSE(journey.kernel().GetComponentPin({user, 2}));
}

TEST(HubFiles, ABadFileGivesItsMessageAndLeavesTheLibraryAlone) {
  HubJourney journey;
  const SymbolId old = journey.AddSymbol("BAD", 2);
  // The last case has a valid heading and name but ends after 30 characters, inside the pad
  // record, so reading fails only once it is under way.
  const struct {
    std::string bytes;
    std::string_view message;
  } kCases[] = {{"", "INCORRECT FILE FORMAT"},
                {"MARK74\r\nN BAD\r\nEND\r\n", "INCORRECT FILE FORMAT"},
                {OnePadFile(0).substr(0, 30), "FILE READ ERROR"}};

  ASSERT_TRUE(journey.Play("pick 3 15\n type \"BAD\""));
  EXPECT_EQ(journey.MessageLine(), "C:\\LIB\\BAD.LAY not found");
  for (const auto& [bytes, message] : kCases) {
    journey.Write("C:\\LIB\\BAD.LAY", bytes);
    ASSERT_TRUE(journey.Play("pick 3 15\n type \"BAD\""));
    EXPECT_EQ(journey.MessageLine(), message);
  }
  EXPECT_THAT(journey.SymbolNames(), ElementsAre("BAD"));
  // The pad count shows that not even a half-read file has replaced the old contents.
  EXPECT_EQ(journey.kernel().GetSymbol(old)->pad_count, 2);
}

TEST(HubFiles, ASavedCopyDiffersOnlyInItsNameOnEitherSide) {
  const struct {
    int side;
    std::string name;
    std::string extension;
  } kCases[] = {{0, "DIP8", ".LAY"}, {1, "NAND2", ".SCH"}};

  for (const auto& [side, name, extension] : kCases) {
    HubJourney journey;
    journey.kernel().SetParameter(kParamSide, side);
    // The raw string begins with the quote that closes the typed name.
    ASSERT_TRUE(journey.Play("pick 3 15\n type \"" + name + "\"\n pick 8 3\n type \"" + name + R"("
      type "TWIN"
      expect "Copy to NEW symbol <TWIN> ?"
      pick "Yes"
      expect "End of copy to <TWIN>"
      pick "Continue"
      pick 3 13
      type "TWIN"
      key Enter
      expect program RAVOTS
    )"));
    const std::string original = journey.Read("C:\\LIB\\" + name + extension);
    // Only the N record may differ, so loading and saving must give back each number, the record
    // order and the line ends exactly.
    EXPECT_EQ(journey.Read("C:\\LIB\\TWIN" + extension),
              std::regex_replace(original, std::regex("N " + name), "N TWIN"));
  }
}

TEST(HubFiles, SavesAllSymbolsAfterAQuestion) {
  HubJourney journey;
  journey.AddSymbol("ONE");
  journey.AddSymbol("TWO");
  ASSERT_TRUE(journey.Play("pick 3 12\n pick \"No\""));
  EXPECT_FALSE(journey.Exists("C:\\LIB\\ONE.LAY"));
  ASSERT_TRUE(journey.Play("pick 3 12\n pick \"Yes\"\n expect \"2 written\"\n key Enter"));
  EXPECT_TRUE(journey.Exists("C:\\LIB\\TWO.LAY"));
}

TEST(HubFiles, BrowsingLoadsOnlyTheSymbolOnViewEvenAfterAPageTurn) {
  HubJourney journey;
  for (int number = 10; number < 24; ++number) {
    journey.Write("C:\\LIB\\ZZ" + std::to_string(number) + ".LAY", OnePadFile(number));
  }
  // The longer delimiter is needed because the expected texts contain a bracket followed by a
  // quote, which would end a plain raw string.
  ASSERT_TRUE(journey.Play(R"script(
    pick 3 11
    type "QQ"
    expect "C:\\LIB\\QQ??????.LAY No file(s)"
    pick 3 11
    type "ZZ"
    expect "Tot: 14"
    pick 7 15
    pick 7 14
    expect "ZZ11 (<F1> to load this symbol)"
    pick 7 18
    pick 7 2
    key F1
    pick 7 4
  )script"));
  // Names fill the items downwards from 15. ZZ23 is the fourteenth name and stands second here, so
  // the first page took twelve.
  EXPECT_EQ(journey.Caption(7, 14), " ZZ23     ");
  EXPECT_EQ(journey.Caption(7, 13), Blanks(10));

  ASSERT_TRUE(journey.Play("pick 7 2\n pick 7 3"));
  EXPECT_EQ(journey.Caption(7, 15), " ZZ10     ");
  EXPECT_EQ(journey.Caption(7, 14), "*ZZ11     ");

  ASSERT_TRUE(journey.Play("pick 7 1\n expect \"Browse\""));
  ASSERT_THAT(journey.SymbolNames(), ElementsAre("ZZ11"));
  // ZZ11.LAY was written with its pad at x = 11.
  EXPECT_EQ(journey.kernel().GetPadBox(journey.kernel().FindSymbol("ZZ11")->id).least.x, 11);
}

TEST(HubFiles, StepsRoundTheDirectoryListsWhateverTheirLength) {
  HubJourney journey;
  std::string too_long;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    too_long += std::string("C:\\") + letter + "\\\n";
  journey.Write("C:\\LLIB.PRM", too_long);
  journey.Write("C:\\DLIB.PRM", "none\nC:\\HIDDEN\\\n");

  std::string letters;
  for (int step = 0; step < 12; ++step) {
    ASSERT_TRUE(journey.Play("pick 3 4\n pick 3 3"));
    letters += journey.kernel().GetSystemString(SystemString::kSymbolDirectory)[3];
  }
  // Of the 26 directories only the first ten take part: J is followed by A again.
  EXPECT_EQ(letters, "ABCDEFGHIJAB");
  EXPECT_EQ(journey.Caption(3, 9), "C:\\B\\");
  EXPECT_EQ(journey.Caption(3, 7), "C:\\LIB\\");

  ASSERT_TRUE(journey.Play("pick 3 8\n type \"C:\\\\DATA\""));
  EXPECT_EQ(journey.kernel().GetSystemString(SystemString::kDeviceDirectory), "C:\\DATA\\");
  EXPECT_EQ(journey.Caption(3, 7), "C:\\DATA\\");
}

}  // namespace
}  // namespace etchwork
