/*
 * Marks the channel and pen speed in a menu, and moves the output settings between the user's
 * answers and the menu labels. The label at field.Below() is what ties the functions together: the
 * Show functions write it, and OfferOutputDefaults and ReadKbyteLimit read it back.
 */
#include "postprocess/frame/output_menu.h"

#include "modules/directories.h"
#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::postprocess {

void MarkOutputChannel(Kernel& kernel, int menu, OutputChannel channel) {
  // Indexed by the channel's number, so the order must follow the enum: channel 1 marks item 6.
  constexpr int kItems[] = {16, 6, 5};
  kernel.SelectMenuItem({menu, kItems[static_cast<int>(channel)]});
}

void MarkPenSpeed(Kernel& kernel, int menu, int speed) {
  // Speed 1 is item 7, and speed 3 is item 9.
  constexpr int kItemBelowSlowest = 6;
  kernel.SelectMenuItem({menu, kItemBelowSlowest + speed});
}

void ShowDirectory(Kernel& kernel, MenuItem field, std::string_view directory) {
  kernel.SetMenuItemText(field, directory);
  kernel.SetCaption(field.Below(), directory);
}

std::optional<std::string> ChangeDirectory(Frame& frame, MenuItem field) {
  auto directory = AskDirectory(frame, frame.kernel.GetCaption(field) + " - ");
  if (directory) ShowDirectory(frame.kernel, field, *directory);
  return directory;
}

std::optional<std::string> AskOutputName(Frame& frame, std::string_view prompt, int length) {
  // The answer is cut to length first and at its blank second. With a length of 6, "MY BOARD"
  // becomes "MY BOA" and then "MY".
  std::string name = CutAtBlank(FirstCharacters(frame.dialogue.PromptLine(prompt).text, length));
  if (name.empty()) return std::nullopt;
  return name;
}

void OfferOutputDefaults(Kernel& kernel, MenuItem directory_field, MenuItem name_field,
                         std::string_view name) {
  // A label that reads "fl:" or begins with the unnamed board's name counts as not filled in, as
  // does "ds:" for the directory. Any other text is kept.
  const std::string shown_name = ReadItemText(kernel, name_field.Below());
  if (shown_name.starts_with(kUnnamedBoard) || shown_name == "fl:") {
    kernel.SetCaption(name_field.Below(), name);
  }
  if (ReadItemText(kernel, directory_field.Below()) == "ds:") {
    ShowDirectory(kernel, directory_field, kernel.GetSystemString(SystemString::kDataDirectory));
  }
}

void ShowKbyteLimit(Kernel& kernel, MenuItem field, double kilobytes) {
  kernel.SetCaption(field.Below(), kilobytes > 0 ? TrimmedLeft(NumberText(kilobytes)) : "NONE");
}

void ChangeKbyteLimit(Frame& frame, MenuItem field, std::string_view prompt) {
  ShowKbyteLimit(frame.kernel, field, TextValue(frame.dialogue.PromptLine(prompt).text));
}

double ReadKbyteLimit(Kernel& kernel, MenuItem field) {
  // The label "NONE" has to come back as 0, which rests on TextValue giving 0 for a text without a
  // number.
  return TextValue(ReadItemText(kernel, field.Below()));
}

}  // namespace etchwork::postprocess
