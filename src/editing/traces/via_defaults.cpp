// The menu in which the sizes of all vias are shown and typed.

#include <string>

#include "editing/traces/commands.h"
#include "modules/integrity.h"
#include "modules/units.h"

namespace etchwork::editing::traces {
namespace {

constexpr int kInchesItem = 17;
constexpr int kMillimetresItem = 18;
// In thousandths of an inch, the .255 that RangeOf announces.
constexpr int kLargestSize = 255;
constexpr int kLargestCategory = 7;

// The value is shown below its heading.
struct Field {
  // Both the menu item that is picked to change the value and, less one, the field that shows it:
  // heading 16 has its value in 15.
  int heading;
  // A pointer to the member lets the same functions show and store each of the sizes.
  int PadSizes::*value;

  // A category is a plain number, so the choice of inches or millimetres must not touch it.
  bool IsCategory() const { return value == &PadSizes::hole_category; }
};

// Headings, and the fields just below them, must keep clear of each other and of the leave and
// unit items.
constexpr Field kFields[] = {
    {16, &PadSizes::component_mask}, {14, &PadSizes::component_layer},
    {12, &PadSizes::middle_layers},  {10, &PadSizes::solder_layer},
    {8, &PadSizes::solder_mask},     {5, &PadSizes::hole},
    {3, &PadSizes::hole_category},
};

void ShowFields(Kernel& kernel, const Units& units) {
  const PadSizes sizes = kernel.GetViaDefaults();
  for (const Field& field : kFields) {
    const int value = sizes.*field.value;
    const std::string text =
        field.IsCategory() ? std::to_string(value) : FormatNumber(units.Shown(value), 3);
    kernel.ShowTextInField(field.heading - 1, "  " + text);
  }
}

std::string RangeOf(const Field& field, const Units& units) {
  if (field.IsCategory()) return "Hole Category range from 0 to 7";
  return std::string("Diameter range ") +
         (units.inches ? std::string("from .000 to .255") + kInchMark : "from .0 to  6.4 mm");
}

void AskField(TraceEditor& editor, const Field& field, const Units& units) {
  Kernel& kernel = editor.kernel;
  kernel.ShowStatusText(RangeOf(field, units));
  const Answer answer =
      editor.dialogue.PromptLine(kernel.GetCaption({kViaDefaultsMenu, field.heading}) + " - ");
  editor.dialogue.ClearMessage();
  // An empty answer keeps the old value.
  if (answer.empty()) return;

  const auto typed = answer.Number();
  // The 0 only stands in until the test below, which turns away text that is no number; without
  // that test it would be stored as a real 0.
  const int value = field.IsCategory() ? Round(typed.value_or(0)) : units.Typed(typed.value_or(0));
  // The limits apply after conversion, to the value that would be stored. A category of 8 is
  // turned away, 7 is taken.
  if (!typed || value < 0 || value > (field.IsCategory() ? kLargestCategory : kLargestSize)) {
    return editor.dialogue.BeepMessage("Out of range !!!");
  }

  // The sizes are stored as a set, so the current one is read first and the other members go back
  // unchanged.
  PadSizes sizes = kernel.GetViaDefaults();
  sizes.*field.value = value;
  kernel.SetViaDefaults(sizes);
  NoteBoardChanged(kernel);
}

}  // namespace

void EditViaDefaults(TraceEditor& editor) {
  Kernel& kernel = editor.kernel;
  // A copy for this menu: switching units here changes what is shown and how typing is read, not
  // the setup it came from.
  Units units{.inches = UnitsSetup(kernel).inches};
  kernel.OpenMenu(kViaDefaultsMenu);
  kernel.SelectMenuItem({kViaDefaultsMenu, units.inches ? kInchesItem : kMillimetresItem});

  for (;;) {
    // Shown afresh on each pass, so that a new value or a change of units appears at once.
    ShowFields(kernel, units);
    const int item = editor.dialogue.WaitForMenu(kViaDefaultsMenu).item;
    if (item == kLeaveItem) break;
    if (item == kInchesItem || item == kMillimetresItem) units.inches = item == kInchesItem;
    for (const Field& field : kFields) {
      if (field.heading == item) AskField(editor, field, units);
    }
  }
  kernel.CloseMenu();
}

}  // namespace etchwork::editing::traces
