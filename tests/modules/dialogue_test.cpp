/*
 * Plays keys and picks against tiny programs to test prompts, the yes/no question, the directory
 * question, the file window and the frame's answers to missing files. Repeating wraps one step in
 * a program that runs it without end, and a Journey feeds that program its script. Steps report
 * through vectors captured by reference, so these are declared before the journey. A step still
 * waiting for input when the script ends has added no answer.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/directories.h"
#include "modules/file_window.h"
#include "modules/frame.h"
#include "support/journey.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Item 1 of this menu answers no and item 2 yes.
constexpr int kQuestionMenu = 20;

// A suite whose first program does one thing over and over, on the board editor's menus.
SuiteSetup Repeating(std::function<void(Frame&)> step) {
  const auto program = [step = std::move(step)](Machine& machine) {
    Frame frame(machine, {.name = "PROBE",
                          .dialogue = {.question_menu = kQuestionMenu},
                          .answers_missing_module = true});
    frame.EnterGraphics();
    frame.LoadMenuFiles("LAYOUT");
    // Does not end by itself, so one script can answer the same step several times.
    for (;;) step(frame);
  };
  return {.program = "PROBE", .programs = {{"PROBE", ProgramEntry(program)}}};
}

TEST(Prompt, IsEditedAtItsEndAndKeepsToFortyPositions) {
  std::vector<std::string> answers;
  Journey journey(Repeating([&](Frame& frame) {
    // Thirty-six characters of prompt leave four of the forty positions for the answer.
    answers.push_back(frame.dialogue.PromptLine(std::string(36, '>')).text);
  }));
  ASSERT_TRUE(journey.Play(R"(
    key Backspace
    key A
    key B
    key Left
    type "C"
    key 1
    key 2
    key 3
  )"));
  EXPECT_EQ(journey.MessageLine(), std::string(36, '>') + "123\x0B");

  // The mark stands on the fortieth position, over the character typed there.
  ASSERT_TRUE(journey.Play("key 4\n key 5\n key 6"));
  EXPECT_EQ(journey.MessageLine(), std::string(36, '>') + "123\x0B");
  ASSERT_TRUE(journey.Play("key Enter\n type \"\""));
  // Left rubs out the B just as Backspace would, which gives AC. Once the fourth place is filled,
  // a further key replaces what stands there, so 4, 5, 6 leave 1236.
  EXPECT_THAT(answers, ElementsAre("AC", "1236", ""));
}

TEST(Question, IsAnsweredOnlyByItsOwnTwoItems) {
  std::vector<bool> answers;
  Journey journey(
      Repeating([&](Frame& frame) { answers.push_back(frame.dialogue.AskYesNoMenu("Sure?")); }));
  ASSERT_TRUE(journey.Play(R"(
    click 0 0
    view
    pick 50 5
    pick 50 1
    expect "Sure?"
    pick 20 1
    pick 20 2
  )"));
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST(Directory, IsAskedForUntilItCanBeWrittenTo) {
  Journey journey(Repeating(
      [](Frame& frame) { ProbeDirectory(frame, "Directory", SystemString::kDataDirectory); }));
  ASSERT_TRUE(journey.Play(R"(
    type "Z:"
    expect "<Z:> not available"
    key Enter
    type "C:\\NONE"
    expect "<C:\\NONE> not available"
    key Enter
    type "C:\\LIB"
  )"));
  EXPECT_EQ(journey.kernel().GetSystemString(SystemString::kDataDirectory), "C:\\LIB\\");
  // The directory is tried out with a file named after the program, which must be gone afterwards.
  EXPECT_FALSE(journey.Exists("C:\\LIB\\PROBE.TMP"));
}

TEST(FileWindow, PagesThroughSortedNamesAndConfirmsThePick) {
  std::vector<std::optional<std::string>> picks;
  Journey journey(Repeating([&](Frame& frame) {
    picks.push_back(SelectFile(frame, {"Choose", "C:\\DATA\\", ".XYZ", "Take "}));
  }));
  // Written from the highest name down, so a list in the order of writing would fail. The 137
  // names are one more than the first page holds.
  for (int number = 237; number > 100; --number) {
    journey.Write("C:\\DATA\\F" + std::to_string(number) + ".XYZ", "");
  }

  ASSERT_TRUE(journey.Play(R"(
    expect " Total: 137  files "
    expect "F101      F102"
    expect "F236"
    field "Next page"
    expect "F237"
  )"));
  EXPECT_THAT(journey.ScreenText(), Not(HasSubstr("F102")));
  EXPECT_THAT(journey.ScreenText(), Not(HasSubstr("Next page")));

  ASSERT_TRUE(journey.Play(R"(
    field 137
    expect "Take F237"
    field -1501
    field "Prev.page"
    field 2
    field -1500
    field -1400
  )"));
  // Field -1501 declines the F237 offered, so it is missing here. After the way back to the first
  // page, field 2 is F102 and -1500 confirms it; the next window is left with -1400, which yields
  // no name.
  EXPECT_THAT(picks, ElementsAre("F102", std::nullopt));
}

TEST(Frame, AnswersAMissingProgramAndAMissingMenuSet) {
  Journey chain(Repeating([](Frame& frame) { frame.ChainProgram("NOWHERE"); }));
  ASSERT_TRUE(chain.Play(R"(
    expect "INTERNAL CHAINING ERROR. MISSING MODULE"
    key Space
    expect program JOVANTIK
  )"));

  Journey menus(Repeating([](Frame& frame) { frame.LoadMenuFiles("NOWHERE"); }));
  // Enter answers the message about the file, and Space the one that follows it.
  ASSERT_TRUE(menus.Play(R"(
    expect "FILE NOWHERE.MEN NOT FOUND"
    key Enter
    key Space
    expect program JOVANTIK
  )"));
}

}  // namespace
}  // namespace etchwork
