/*
 * Asks for the working values and library directories and stores the answers in the editor. An
 * answer that is empty or out of range leaves the former value. Directory changes, typed or taken
 * from the list, pass through SetDirectory, which also informs the kernel and refreshes both
 * menus.
 */
#include "library/device_editor/settings.h"

#include <algorithm>

#include "library/device_editor/reference_symbols.h"
#include "modules/directories.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

constexpr int kPrefixLength = 5;
constexpr int kHighestSwapLevel = 255;
constexpr int kPromptCaptionLength = 10;

struct DirectoryField {
  MenuItem item;
  std::string Directories::*directory;
};

// Two menus show the same three directories under different item numbers. Item 10 means schematic
// symbols in one and layout symbols in the other, so menu and item are compared together.
constexpr DirectoryField kDirectoryFields[] = {
    {{kMainMenu, 10}, &Directories::schematic_symbols},
    {{kMainMenu, 8}, &Directories::layout_symbols},
    {{kMainMenu, 6}, &Directories::devices},
    {{kDirectoriesMenu, 13}, &Directories::schematic_symbols},
    {{kDirectoriesMenu, 10}, &Directories::layout_symbols},
    {{kDirectoriesMenu, 7}, &Directories::devices},
};

void SetUnlessEmpty(std::string& value, const std::string& answer) {
  if (!answer.empty()) value = answer;
}

// 0 when the user types none.
int AskNumber(DeviceEditor& editor, std::string_view prompt) {
  const Answer answer = editor.dialogue.PromptLine(prompt);
  editor.dialogue.ClearMessage();
  return Round(TextValue(answer.text));
}

void SetDirectory(DeviceEditor& editor, std::string Directories::*directory,
                  const std::optional<std::string>& path) {
  // No path means that nothing was chosen, and directory, kernel and menus stay as they are.
  if (!path) return;
  editor.directories.*directory = *path;
  // Written whichever directory has changed; after a change of a symbol directory it just repeats
  // the same value.
  editor.kernel.SetSystemString(SystemString::kDeviceDirectory, editor.directories.devices);
  ShowDirectories(editor);
}

}  // namespace

void TypeDeviceName(DeviceEditor& editor) {
  SetUnlessEmpty(editor.values.name, editor.AskWord("New device name -", kNameLength));
}

void TypePrefix(DeviceEditor& editor) {
  SetUnlessEmpty(editor.values.prefix, editor.AskWord("Componet name prefix -", kPrefixLength));
}

void TypeLayoutReference(DeviceEditor& editor) { AskLayoutReference(editor); }

void TypeGroupCount(DeviceEditor& editor) {
  const int count = AskNumber(editor, "Number of groups in device -");
  // The 0 of an empty answer fails this test, so the former count stays.
  if (count > 0 && count <= kMostGroups) editor.values.group_count = count;
}

void TypeGroupSymbol(DeviceEditor& editor) {
  SetUnlessEmpty(editor.values.group_symbol, AskGroupSymbol(editor));
}

void TypeGroupLabel(DeviceEditor& editor) {
  SetUnlessEmpty(editor.values.group_label, editor.dialogue.PromptLine("New - ").text);
  editor.dialogue.ClearMessage();
}

void TypeSwapLevel(DeviceEditor& editor) {
  editor.dialogue.ShowStatusNote("Swap level:<-1> unswapable or <1-255> swapable");
  const int level = AskNumber(editor, "Swap level value -");
  // Besides kNotSwappable the range is 1 to 255: 255 is taken, while 256 leaves the former level.
  if (level == kNotSwappable || (level > 0 && level <= kHighestSwapLevel)) {
    editor.values.swap_level = level;
  }
}

void ChooseMark(DeviceEditor& editor, const Event& event) {
  editor.values.mark = event.value == 0 ? PinMark::kInvisible : PinMark::kVisible;
}

void ShowDirectories(DeviceEditor& editor) {
  for (const auto& [item, directory] : kDirectoryFields) {
    editor.kernel.SetMenuItemText(item, editor.directories.*directory);
    // The path appears twice: as the text of the item itself and as the caption of the item below
    // it.
    editor.kernel.SetCaption(item.Below(), editor.directories.*directory);
  }
}

void ChangeLibraryDirectory(DeviceEditor& editor, const Event& event) {
  const auto* field = std::ranges::find(kDirectoryFields, event.Picked(), &DirectoryField::item);
  // The directories menu sends its other items here too, through its kAnyItem row; those that are
  // not in the table do nothing.
  if (field == std::end(kDirectoryFields)) return;

  // The prompt borrows the start of the item's own caption, so it names the directory that was
  // picked.
  const std::string caption =
      FirstCharacters(editor.kernel.GetCaption(field->item), kPromptCaptionLength);
  SetDirectory(editor, field->directory, AskDirectory(editor.frame, caption + " - "));
}

void NextDeviceDirectory(DeviceEditor& editor) {
  SetDirectory(editor, &Directories::devices, editor.device_directories.Next());
}

}  // namespace etchwork::library::tanfel
