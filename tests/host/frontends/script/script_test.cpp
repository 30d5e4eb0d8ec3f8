/*
 * Feeds short scripts to a script front end that shares its state with a test kernel, and checks
 * what a polling program receives. The front end gets control when the program polls, waits for a
 * key or calls the kernel, and it answers with the script's next action. The end of a script and a
 * failure both reach the program as ProgramExit, so the failure text tells them apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/frontends/script/script_frontend.h"
#include "support/test_menus.h"

namespace etchwork::host::script {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The line `9 >1 "Setup"` is item 9, which leads to menu 1. "Twice" and "Move" stand in two menus
// each to test ambiguous captions, and no item leads to menu 4.
constexpr std::string_view kMenus = R"(
  menu 0 "Main"
    9 >1 "Setup"
    8 >2 "Other"
    5 A "Move"
    4 - "Run"
  menu 1 "Setup"
    7 >3 "Deeper"
    6 F "Twice"
  menu 2 "Other"
    6 F "Twice"
    5 F "Move"
  menu 3 "Deeper"
    2 F "  Run "
  menu 4 "Unlinked"
)";

class Script : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTestMenus(kernel_, kMenus));
    kernel_.SetGraphicsMode(true);
    frontend_.NoteProgram("SAMPLE");
  }

  // Repeats one turn of a program until the script is over, and gives its failure.
  std::string Play(std::string_view script, const std::function<void()>& turn) {
    frontend_.Feed("t.script", script);
    // The loop has no other way out than the exception, so a turn must poll, read a key or call
    // the kernel, or the test hangs.
    EXPECT_THROW(while (true) turn(), ProgramExit);
    return frontend_.failure().value_or("");
  }

  // A program that only polls.
  std::string Play(std::string_view script) {
    return Play(script, [this] { events_.push_back(kernel_.PollEvent()); });
  }

  TestKernel kernel_;
  InputQueue& input_ = kernel_.state.input;
  ScriptFrontend frontend_{kernel_.state};
  std::vector<Event> events_;
};

// Three polls return before the fourth throws: the pick gives nothing ready, the click first shows
// its place, and then item 5 of menu 0 arrives.
TEST_F(Script, AClickShowsItsPlaceOnePollAhead) {
  ASSERT_EQ(Play("pick 0 5\n\n  click 1012 -488  # A comment.\nexpect program sample"), "");
  ASSERT_EQ(events_.size(), 3);
  EXPECT_FALSE(events_[0].ready || events_[1].ready);
  EXPECT_EQ(events_[1].at, (Point{1012, -488}));
  EXPECT_TRUE(events_[2].Is({0, 5}));
}

// One poll goes to each step. "Run" takes links 0 to 1 to 3 and matches "  Run " without its
// blanks; `pick 2 6` goes back over 1 and 0 before it enters menu 2.
TEST_F(Script, APickFindsItsWayThroughLinksAndBackItems) {
  ASSERT_EQ(Play("pick \"Run\"\npick 2 6\npick \"Move\""), "");
  std::vector<int> menus;
  for (const Event& event : events_) menus.push_back(event.menu);
  EXPECT_THAT(menus, ElementsAre(1, 3, 3, 1, 0, 2, 2, 2));
  EXPECT_TRUE(events_[2].Is({3, 2}));
  EXPECT_TRUE(events_.back().Is({2, 5})) << "the nearer of two with that caption";
}

TEST_F(Script, KeysAreReleasedOnlyToAProgramThatWaits) {
  std::vector<Key> keys;
  const auto prompt = [&] {
    // No key may wait before the blocking read, although the script has more of them. Otherwise
    // the flush below would lose keys.
    EXPECT_FALSE(input_.KeyWaiting());
    input_.FlushKeys();
    keys.push_back(input_.ReadKeyBlocking());
  };
  // `type` adds Enter after its text and turns the degree sign into the single byte F8. The #
  // needs quotes, since it would begin a comment.
  ASSERT_EQ(Play("type \"\\\"°\"\nkey Alt-T\nkey f10\nkey F\nkey \"#\"\nkey Left", prompt), "");
  EXPECT_THAT(keys, ElementsAre(KeyOf('"'), KeyOf('\xF8'), KeyOf(kEnter), AltKey('T'), KeyOf(kF10),
                                KeyOf('F'), KeyOf('#'), kLeftArrow));
}

TEST_F(Script, AFieldIsPickedByIdOrText) {
  kernel_.SetGraphicsMode(false);
  kernel_.screen.PrintAt({2, 1}, "DEMO2   DEMO    OTHER");
  // The fields start at columns 1, 9 and 17, under the three words. "DEMO" prefers the exact text
  // to DEMO2, "THE" is found inside OTHER, and "DEM" fits two fields.
  for (int id = 1; id <= 3; ++id) kernel_.DefineHotField({id, 8, {2, 8 * id - 7}});

  std::vector<int> picked;
  const auto poll = [&] { picked.push_back(kernel_.PollHotField().id); };
  EXPECT_EQ(Play("field \"DEMO\"\nfield \"THE\"\nfield 1\nexpect \"OTHER\"", poll), "");
  EXPECT_THAT(picked, ElementsAre(2, 3, 1));
  EXPECT_THAT(Play("field \"DEM\"", poll), AllOf(HasSubstr("more than one"), HasSubstr("OTHER")));
  EXPECT_THAT(Play("click 0 0", poll), HasSubstr("waits for a hot field"));
}

TEST_F(Script, AnInterruptArrivesAtTheStatedTestOrCall) {
  int steps = 0;
  const auto work_until = [&](const std::function<bool()>& stopped) {
    // `stopped` is copied because the returned function outlives the argument that the reference
    // names.
    return [&, stopped] {
      if (!kernel_.PollEvent().ready) return;
      for (steps = 1; steps < 10; ++steps) {
        kernel_.GetParameter(kParamSide);
        if (stopped()) break;
      }
    };
  };

  const auto tests_keys = work_until([&] { return input_.ReadKey().has_value(); });
  EXPECT_EQ(Play("interrupt Esc 3\npick \"Run\"", tests_keys), "");
  EXPECT_EQ(steps, 3);
  // The work ends after nine steps, so the fiftieth key test never comes and the script must fail.
  EXPECT_THAT(Play("interrupt Esc 50\npick \"Run\"", tests_keys), HasSubstr("the work was over"));

  input_.TrapKey(kF10, [&] { kernel_.set_function_key(kF10); });
  // This loop reads no keys, so the count of 5 runs over kernel calls instead of key tests.
  const auto traps = work_until([&] { return kernel_.function_key() == kF10; });
  EXPECT_EQ(Play("interrupt F10 5\npick \"Run\"", traps), "");
  EXPECT_EQ(steps, 5);
}

TEST_F(Script, ExpectSeesWhatCameAndWentSinceTheLastAction) {
  const auto flash = [&] {
    // A turn for any other key shows nothing. In the second script `key b` therefore starts a new,
    // empty record, and the text that followed `key a` no longer counts.
    if (input_.ReadKeyBlocking() != KeyOf('a')) return;
    kernel_.ShowMessageLine("Disk full");
    kernel_.ShowMessageLine("");
    kernel_.ShowStatusText("Saving");
    kernel_.ShowStatusText("");
    kernel_.screen.Print("Pass ");
    kernel_.screen.Print("2");
    kernel_.screen.ClearScreen();
  };
  EXPECT_EQ(Play("key a\nexpect \"Disk full\"\nexpect \"Saving\"\nexpect \"Pass 2\"", flash), "");
  EXPECT_THAT(Play("key a\nkey b\nexpect \"Disk full\"", flash), StartsWith("t.script:3: "));
}

TEST_F(Script, AFailureTellsLineReasonProgramAndScreen) {
  kernel_.ShowMessageLine("Ready");
  // The script stops at its third line, so `pick 0 9` is not carried out and the report still
  // shows menu 0, with an asterisk at the item picked last.
  EXPECT_EQ(Play("pick 0 5\nexpect \"Setup\"\nexpect \"Done\"\npick 0 9"),
            "t.script:3: expected \"Done\"\n"
            "program: SAMPLE\n"
            "menu 0: Main\n"
            "   9   Setup >\n"
            "   8   Other >\n"
            "   5 * Move\n"
            "   4   Run\n"
            "   1   Back\n"
            "status line: \n"
            "message line: Ready\n");

  const std::pair<const char*, const char*> cases[] = {
      {"pick \"Twice\"", ":1: this could be item 6 of menu 1 or item 6 of menu 2"},
      {"pick 4 1", ":1: no way leads"},
      {"field 1", ":1: the program waits for a menu item"},
      {"expect program LAYOUT", ":1: expected the program LAYOUT"},
      {"screenshot /nowhere/a.png", ":1: cannot write"},
      {"interrupt F1", ":1: no action follows"},
      {"pick 0 9\njump", ":2: there is no action \"jump\""},
      {"move 1 99999", ":1: move takes X and Y"},
      {"key F11", ":1: key takes"},
      {"type \"open", ":1: a double quote is missing"},
  };
  // The run above left the event of its pick here. The `jump` case also relies on the empty list:
  // the bad second line is found before the pick on the first is played.
  events_.clear();
  for (const auto& [script, reason] : cases) EXPECT_THAT(Play(script), HasSubstr(reason));
  EXPECT_TRUE(events_.empty()) << "none of them has reached the program";
}

TEST_F(Script, ActionsLeftWhenTheSuiteEndsAreAFailure) {
  frontend_.Feed("t.script", "key q\nexpect \"Main\"");
  input_.ReadKeyBlocking();
  frontend_.NoteHostEnded();
  EXPECT_THAT(frontend_.failure().value_or(""), StartsWith("t.script:2: the suite has ended"));
}

}  // namespace
}  // namespace etchwork::host::script
