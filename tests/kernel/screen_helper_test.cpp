// The screen helper of the router and the placers, as its programs use it: the prompt line, the
// function-key poll, the wait for a menu event and the view menu's zoom steps.
#include "kernel/screen_helper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/journey.h"

namespace etchwork {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A suite whose first program attaches as the router does and then does one thing over and over.
SuiteSetup Repeating(std::function<void(ScreenHelper&)> step) {
  const auto program = [step = std::move(step)](Machine& machine) {
    ScreenHelper helper(machine, ScreenHelper::Caller::kRouter);
    if (!helper.LoadMenuFiles("KESTRAVO")) return;
    helper.EnterGraphics();
    for (;;) step(helper);
  };
  return {.program = "PROBE", .programs = {{"PROBE", ProgramEntry(program)}}};
}

// Does `check` once, then waits for menu events until the script ends.
SuiteSetup Once(std::function<void(ScreenHelper&)> check) {
  return Repeating([check = std::move(check), done = false](ScreenHelper& helper) mutable {
    if (!std::exchange(done, true)) check(helper);
    helper.WaitMenuEvent();
  });
}

TEST(ScreenHelperPrompt, CutsThePromptAndTheLineAndNeverEditsThePrompt) {
  std::vector<std::string> answers;
  Journey journey(Repeating(
      [&](ScreenHelper& helper) { answers.push_back(helper.PromptLine(std::string(60, '>'))); }));
  ASSERT_TRUE(journey.Play(""));
  EXPECT_THAT(journey.MessageLine(), HasSubstr(std::string(50, '>')));
  EXPECT_THAT(journey.MessageLine(), Not(HasSubstr(std::string(51, '>'))));

  ASSERT_TRUE(
      journey.Play("key Backspace\nkey Left\ntype \"AB\"\n"
                   "key X\nkey Backspace\ntype \"\x0F\x15\"\n"
                   "type \"" +
                   std::string(30, 'z') + "\"\ntype \"\""));
  EXPECT_THAT(answers, ElementsAre("AB", "\xEA\xE6", std::string(20, 'z'), ""));
  EXPECT_THAT(journey.MessageLine(), Not(HasSubstr("z")));
}

TEST(ScreenHelperFunctionKeys, OnlyAFunctionKeyIsTakenAndOnlyOnce) {
  struct Case {
    Key last_key;
    FunctionKey taken;  // When one is, the last key is cleared; otherwise it is left alone.
  };
  const Case cases[] = {
      {{0, 0x3B}, kF1},
      {{0, 0x44}, kF10},
      {{'a', 0x3D}, kNoFunctionKey},
      {{0, 0x45}, kNoFunctionKey},
      {{0, 0x3A}, kNoFunctionKey},
      {{}, kNoFunctionKey},
  };
  std::vector<std::string> faults;
  Journey journey(Once([&](ScreenHelper& helper) {
    Kernel& kernel = helper.kernel();
    for (const auto& [last_key, taken] : cases) {
      kernel.set_function_key(kF5);
      kernel.SetParameterWord(kParamLastKey, last_key.AsWord());
      const FunctionKey key = helper.PollFunctionKey();
      const int left = kernel.GetParameterWord(kParamLastKey);
      const int expected_left = taken == kNoFunctionKey ? last_key.AsWord() : 0;
      if (key != taken || kernel.function_key() != taken || left != expected_left) {
        faults.push_back("last key " + std::to_string(last_key.AsWord()));
      }
    }
  }));
  ASSERT_TRUE(journey.Play(""));
  EXPECT_THAT(faults, ElementsAre());
}

TEST(ScreenHelperWait, EndsOnAnEventWithTheValueOfItsItemOrOnAFunctionKey) {
  std::vector<MenuEvent> events;
  Journey journey(
      Repeating([&](ScreenHelper& helper) { events.push_back(helper.WaitMenuEvent()); }));
  ASSERT_TRUE(journey.Play("view\npick 50 12\nclick 300 200\nkey F3"));
  ASSERT_EQ(events.size(), 2);
  EXPECT_TRUE(events[0].ready);
  EXPECT_EQ(events[0].key, kNoFunctionKey);
  EXPECT_EQ(std::pair(events[0].menu, events[0].item), std::pair(kHelperViewMenu, 12));
  EXPECT_EQ(events[0].at, (Point{300, 200}));
  EXPECT_EQ(events[0].value, 2);  // The zoom steps carry 1, 2, 5, 10, 20, 50 and 100.
  EXPECT_FALSE(events[1].ready);
  EXPECT_EQ(events[1].key, kF3);
  EXPECT_EQ(journey.kernel().GetParameterWord(kParamLastKey), 0);
}

TEST(ScreenHelperZoom, AZoomThatNoStepHasBecomesTheStandardStep) {
  std::vector<std::pair<int, int>> marked;  // The selected item and the zoom in force.
  Journey journey(Once([&](ScreenHelper& helper) {
    Kernel& kernel = helper.kernel();
    for (const int zoom : {2, 7, 255}) {
      kernel.SetParameter(kParamViewZoom, zoom);
      helper.MarkZoomStep();
      marked.emplace_back(kernel.SelectedItem(kHelperViewMenu),
                          kernel.GetParameter(kParamViewZoom));
    }
  }));
  ASSERT_TRUE(journey.Play(""));
  EXPECT_THAT(marked, ElementsAre(std::pair(12, 2), std::pair(15, 20), std::pair(15, 20)));
}

TEST(ScreenHelperZoom, WithoutABoardOutlineTheOverviewShowsAThousandUnits) {
  int overview = 0;
  Point screen;
  Journey journey(Once([&](ScreenHelper& helper) {
    helper.kernel().SetParameter(kParamNonBoardView, 1);
    overview = helper.OverviewZoom();
    screen = helper.screen_size();
  }));
  ASSERT_TRUE(journey.Play(""));
  ASSERT_GT(screen.x, 0);
  EXPECT_EQ(overview, std::max(1000 / screen.x, 1000 / screen.y) + 10);
}

}  // namespace
}  // namespace etchwork
