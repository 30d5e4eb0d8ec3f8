/*
 * Shows and edits the settings of the clearance tests. Clearances are kept in whole mils and
 * turned into the user's units just for captions and entry. One table ties a menu number to its
 * setting, so an event finds what it changes by its menu alone. Both commands save the settings at
 * once, and a new clearance also rewrites the captions.
 */
#include "check/front_end/test_menus.h"

#include <algorithm>
#include <string>

#include "check/front_end/check_window.h"
#include "modules/menu_items.h"
#include "modules/units.h"
#include "platform/number_text.h"

namespace etchwork::check {
namespace {

constexpr Sound kOutOfRangeTone{100, kClockTick};
constexpr double kMilsPerMillimetre = 39.37;
constexpr int kDecimals = 3;

struct TestMenu {
  int menu;
  std::string_view name;
  ClearanceTest CheckSettings::*test;
};

// Member pointers let the same functions serve all three tests. A further test needs its row here
// and its rows in the command table.
constexpr TestMenu kTestMenus[] = {
    {kPadPadMenu, "PAD to PAD", &CheckSettings::pad_pad},
    {kTraceTraceMenu, "TRACE to TRACE", &CheckSettings::trace_trace},
    {kTracePadMenu, "PAD to TRACE", &CheckSettings::trace_pad},
};

// The event has to come from a menu in the table, because the search result is dereferenced
// directly.
const TestMenu& MenuOf(const Event& event) {
  return *std::ranges::find(kTestMenus, event.menu, &TestMenu::menu);
}

double MilsPerUnit(const Units& units) { return units.inches ? kMilsPerInch : kMilsPerMillimetre; }

std::string ClearanceCaption(int mils, const Units& units) {
  return "C >" + FormatNumber(mils / MilsPerUnit(units), kDecimals) +
         (units.inches ? "\" " : " mm");
}

}  // namespace

void ShowTestMenus(Checker& checker) {
  Kernel& kernel = checker.kernel;
  for (const TestMenu& entry : kTestMenus) {
    const ClearanceTest& test = checker.settings.*entry.test;
    kernel.SelectMenuItem({entry.menu, test.on ? kSwitchOnItem : kSwitchOffItem});
    PrefixItemText(kernel, MenuItem{entry.menu, kClearanceItem}.Below(), 0,
                   ClearanceCaption(test.clearance, UnitsSetup(kernel)));
  }
}

void EnterClearance(Checker& checker, const Event& event) {
  const TestMenu& entry = MenuOf(event);
  const Units units = UnitsSetup(checker.kernel);
  Dialogue& dialogue = checker.frame.dialogue;

  checker.kernel.ShowStatusText("Allowed Clearance " + std::string(entry.name) + " test");
  const Answer answer = dialogue.PromptLine("Clearance <" + std::string(units.Name()) + "> -");
  checker.kernel.ShowStatusText("");
  dialogue.ClearMessage();
  // An empty answer keeps the old clearance; the prompt and status line are cleared by then.
  if (answer.empty()) return;

  // The limits are tested in mils, before rounding. An entry of 0.3 mm gives 0.3 * 39.37 = 11.811,
  // is stored as 12, and reads 0.305 mm in the menu afterwards.
  const double mils = TextValue(answer.text) * MilsPerUnit(units);
  if (mils < kLeastClearance || mils > kGreatestClearance) {
    return checker.frame.speaker.Tone(kOutOfRangeTone);
  }
  (checker.settings.*entry.test).clearance = Round(mils);
  SaveCheckSettings(checker.kernel, checker.settings);
  ShowTestMenus(checker);
}

void SwitchTest(Checker& checker, const Event& event) {
  (checker.settings.*MenuOf(event).test).on = event.value != 0;
  SaveCheckSettings(checker.kernel, checker.settings);
}

}  // namespace etchwork::check
