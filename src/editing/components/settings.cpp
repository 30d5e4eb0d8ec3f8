/*
 * Keeps the component editor's settings and its menu captions in step. The Change functions find
 * out which menu item an event belongs to, then prompt for a value or step to the next choice, and
 * write the result into the settings held by the editor. They do not touch the captions:
 * ShowSettings does that, writing placement, rename and renumber settings and both library
 * directories in one go. A prompt that is cancelled leaves its setting as it was.
 */
#include "editing/components/settings.h"

#include <algorithm>
#include <array>

#include "editing/components/component_editor.h"
#include "modules/directories.h"
#include "modules/units.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::editing::components {
namespace {

// Long enough for kNone itself, so typing NONE at a prefix prompt brings back the state without a
// prefix.
constexpr std::size_t kLongestPrefix = 4;
constexpr int kHighestRenumberStart = 9999;
constexpr int kLargestStepExponent = 10;

// Indexed by the value of StartCorner, so the order must match that enumeration. The length also
// sets where the corner choice wraps round.
constexpr std::array kCornerNames = {"UPPER LEFT", "LOWER LEFT", "UPPER RGHT", "LOWER RGHT"};

// The value goes to the place below the item, which leaves the item's own caption alone.
void ShowValue(Kernel& kernel, MenuItem item, std::string_view value) {
  kernel.SetCaption(item.Below(), value);
}

// Both menus have the directories under the same item numbers. The directory is set as the item's
// text as well as shown below it.
void ShowDirectory(Kernel& kernel, int item, std::string_view directory) {
  for (const int menu : {kPlaceMenu, kChangeMenu}) {
    ShowValue(kernel, {menu, item}, directory);
    kernel.SetMenuItemText({menu, item}, directory);
  }
}

void Show(Kernel& kernel, const PlacementSettings& settings) {
  for (const MenuItem item : {kReferenceItem, kChangeReferenceItem}) {
    // Until a reference has been given, a placeholder is shown in its stead.
    ShowValue(kernel, item, settings.reference.value_or("ref?"));
  }
  ShowValue(kernel, kPrefixItem, settings.prefix);
  ShowValue(kernel, kChangePrefixItem, settings.prefix);
  ShowValue(kernel, kStartNumberItem, NumberText(settings.start_number));
  ShowValue(kernel, kRepeatItem, NumberText(settings.repeat_count));
}

void Show(Kernel& kernel, const RenameSettings& settings) {
  ShowValue(kernel, kSourcePrefixItem, settings.source_prefix);
  ShowValue(kernel, kSourceStartItem, NumberText(settings.source_start));
  ShowValue(kernel, kSourceEndItem, NumberText(settings.source_end));
  ShowValue(kernel, kTargetPrefixItem, settings.target_prefix);
  ShowValue(kernel, kTargetStartItem, NumberText(settings.target_start));
}

void Show(Kernel& kernel, const RenumberSettings& settings) {
  const NumberingOrder& order = settings.order;
  ShowValue(kernel, kRenumberPrefixItem, settings.prefix);
  ShowValue(kernel, kRenumberStartItem, NumberText(settings.start_number));
  ShowValue(kernel, kCornerItem, kCornerNames[static_cast<int>(order.corner)]);
  ShowValue(kernel, kOrderItem, order.by_rows ? "ROWS" : "COLUMS");
  ShowValue(kernel, kReferencePointItem, settings.by_centre ? "COMP.CENTR" : "ENTRY NO.1");
  // The exponent is what is stored; the step shown is worked out from it, with three decimals.
  ShowValue(kernel, kStepItem, FormatNumber(Units{}.Shown(order.Step()), 3) + kInchMark);
}

void AskPrefix(Dialogue& dialogue, std::string_view prompt, std::string& prefix) {
  const std::string answer = Trimmed(dialogue.PromptLine(prompt).text);
  if (answer.empty()) return dialogue.CancelCommand();
  // A prefix that is too long is refused, not cut, and the old one stays.
  if (answer.size() > kLongestPrefix) return dialogue.AlertMessage("Prefix " + answer + " to long");
  dialogue.ClearMessage();
  prefix = answer;
}

void AskNumber(Dialogue& dialogue, std::string_view prompt, int& number,
               int highest = kGreatestWord) {
  const Answer answer = dialogue.PromptLine(prompt);
  if (answer.empty()) return dialogue.CancelCommand();
  dialogue.ClearMessage();
  // Out-of-range numbers are brought to the nearest limit without a message: 0 becomes 1, and
  // 12000 with a highest of 9999 becomes 9999.
  number = std::clamp(Truncate(TextValue(answer.text)), 1, highest);
}

void AskLibrary(Frame& frame, std::string_view prompt, std::string& directory) {
  // When no directory comes back, the present one is assigned to itself.
  directory = AskDirectory(frame, prompt).value_or(directory);
}

}  // namespace

void ShowSettings(ComponentEditor& editor) {
  Show(editor.kernel, editor.placement);
  Show(editor.kernel, editor.rename);
  Show(editor.kernel, editor.renumber);
  ShowDirectory(editor.kernel, kSymbolDirectoryItem, editor.libraries.symbol_directory);
  ShowDirectory(editor.kernel, kDeviceDirectoryItem, editor.libraries.device_directory);
}

void ChangePlacementSetting(ComponentEditor& editor, const Event& event) {
  PlacementSettings& settings = editor.placement;
  if (event.Is(kPrefixItem) || event.Is(kChangePrefixItem)) {
    AskPrefix(editor.dialogue, "New PREFIX -", settings.prefix);
  } else if (event.Is(kStartNumberItem)) {
    AskNumber(editor.dialogue, "Start number -", settings.start_number);
  } else if (event.Is(kRepeatItem)) {
    AskNumber(editor.dialogue, "Repeat count -", settings.repeat_count);
  } else if (event.item == kSymbolDirectoryItem) {
    AskLibrary(editor.frame, "New LIBDISK -", editor.libraries.symbol_directory);
  } else if (event.item == kDeviceDirectoryItem) {
    AskLibrary(editor.frame, "New DEVDISK -", editor.libraries.device_directory);
  }
}

// The numbers are not compared with one another here. An end below the start is accepted, and
// refused only when the rename is carried out.
void ChangeRenameSetting(ComponentEditor& editor, const Event& event) {
  RenameSettings& settings = editor.rename;
  if (event.Is(kSourcePrefixItem)) {
    AskPrefix(editor.dialogue, "New Source PREFIX -", settings.source_prefix);
  } else if (event.Is(kSourceStartItem)) {
    AskNumber(editor.dialogue, "Source Start number -", settings.source_start);
  } else if (event.Is(kSourceEndItem)) {
    AskNumber(editor.dialogue, "Source End number -", settings.source_end);
  } else if (event.Is(kTargetPrefixItem)) {
    AskPrefix(editor.dialogue, "New Target PREFIX -", settings.target_prefix);
  } else if (event.Is(kTargetStartItem)) {
    AskNumber(editor.dialogue, "Target Start number -", settings.target_start);
  }
}

void ChangeRenumberSetting(ComponentEditor& editor, const Event& event) {
  RenumberSettings& settings = editor.renumber;
  NumberingOrder& order = settings.order;
  if (event.Is(kRenumberPrefixItem)) {
    AskPrefix(editor.dialogue, "Comp.name prefix - ", settings.prefix);
  } else if (event.Is(kRenumberStartItem)) {
    AskNumber(editor.dialogue, "Start seq. number - ", settings.start_number,
              kHighestRenumberStart);
  } else if (event.Is(kCornerItem)) {
    // Steps to the next corner without a prompt: from the last, 3, it goes to 4 % 4, which is 0.
    order.corner =
        static_cast<StartCorner>((static_cast<int>(order.corner) + 1) % kCornerNames.size());
  } else if (event.Is(kOrderItem)) {
    order.by_rows = !order.by_rows;
  } else if (event.Is(kReferencePointItem)) {
    settings.by_centre = !settings.by_centre;
  } else if (event.Is(kStepItem)) {
    // Runs from 0 to 10 inclusive, eleven values, hence the + 1: after 10 comes 11 % 11, which is
    // 0.
    order.step_exponent = (order.step_exponent + 1) % (kLargestStepExponent + 1);
  }
}

}  // namespace etchwork::editing::components
