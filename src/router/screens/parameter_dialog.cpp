/*
 * Serves the parameter menu from two tables, one of numbers that are typed in and one of switches
 * that flip at a pick. Each row ties a menu item to a member of RouteParameters by a pointer to
 * member, so a further parameter takes a row and no new code. A change goes to the parameters
 * first and then to the label below the item. Numbers are checked by NumberSetting::Read, which
 * keeps values out of range from being stored.
 */
#include "router/screens/parameter_dialog.h"

#include <string>

#include "platform/number_text.h"
#include "platform/text.h"
#include "router/screens/panel.h"

namespace etchwork::router {
namespace {

// Further characters are cut off before the number is read: 1234 counts as 123, which none of the
// ranges here admits.
constexpr int kLongestAnswer = 3;

struct NumberItem {
  int item;
  NumberSetting setting;
};

constexpr NumberItem kNumberItems[] = {
    {16, kBendCost},
    {14, kWrongDirectionCost},
    {12, kViaCost},
    {10, {&RouteParameters::viewings, "Number of viewings (1 - 10) -> ", 1, 10}},
    {8, {&RouteParameters::deviation, "Deviation in 25 mils grid (1 - 99) -> ", 1, 99}},
};

struct SwitchItem {
  int item;
  int RouteParameters::*value;
};

constexpr SwitchItem kSwitchItems[] = {
    {6, &RouteParameters::squeeze},
    {4, &RouteParameters::indent},
};

void ShowValue(Kernel& kernel, int item, std::string_view text) {
  const MenuItem label = MenuItem{kParameterMenu, item}.Below();
  kernel.SetCaption(label, text);
  kernel.RedrawMenuItem(label);
}

// Any value but kOn shows as off.
void ShowSwitch(Kernel& kernel, int item, int value) {
  ShowValue(kernel, item, value == RouteParameters::kOn ? "    ON" : "    OFF");
}

void AskNumber(Console& console, RouteParameters& parameters, const NumberItem& field) {
  console.BeepClick();
  const std::string answer =
      FirstCharacters(console.PromptLine(field.setting.prompt), kLongestAnswer);
  // An empty answer keeps the old value, without an error signal.
  if (answer.empty()) return;

  const std::optional<int> number = field.setting.Read(answer);
  // The old value and its label both stay.
  if (!number) return console.BeepError();

  parameters.*field.setting.value = *number;
  ShowValue(console.kernel(), field.item, CenterInCell(answer));
  console.BeepDone();
}

void Toggle(Console& console, RouteParameters& parameters, const SwitchItem& field) {
  int& value = parameters.*field.value;
  // Any value other than kOff turns to kOff, so two picks always end in one of the two named
  // states.
  value = value == RouteParameters::kOff ? RouteParameters::kOn : RouteParameters::kOff;
  ShowSwitch(console.kernel(), field.item, value);
  console.BeepClick();
}

}  // namespace

std::optional<int> NumberSetting::Read(std::string_view answer) const {
  // The fraction is dropped before the range is checked: for a range of 2 to 10, 10.9 is taken as
  // 10, while 1.9 becomes 1 and is refused.
  const int number = Truncate(TextValue(answer));
  return Admits(number) ? std::optional(number) : std::nullopt;
}

void ShowRouteParameters(Kernel& kernel, const RouteParameters& parameters) {
  for (const auto& [item, setting] : kNumberItems) {
    ShowValue(kernel, item, CenterInCell(std::to_string(parameters.*setting.value)));
  }
  for (const auto& [item, value] : kSwitchItems) ShowSwitch(kernel, item, parameters.*value);
}

// The item numbers of the two tables do not overlap, so a pick serves one row at most. An item in
// neither table does nothing.
void ParameterDialog(Console& console, RouteParameters& parameters, int item) {
  for (const NumberItem& field : kNumberItems) {
    if (field.item == item) AskNumber(console, parameters, field);
  }
  for (const SwitchItem& field : kSwitchItems) {
    if (field.item == item) Toggle(console, parameters, field);
  }
}

}  // namespace etchwork::router
