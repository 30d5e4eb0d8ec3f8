/*
 * Turns the drawing back into a device record and stores it in a library file or in the database.
 * Both saves first build kScratchDevice from the working values, the reference and the groups, and
 * go no further when that fails. The file save has the kernel write the scratch device to disk;
 * the database save gives the scratch device the id of the old or newly created device. The user
 * is asked before an existing file or device of that name is replaced.
 */
#include "library/device_editor/saving.h"

#include "library/device_editor/description.h"
#include "library/library_path.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

// The numbers by which a message names the step of a save that failed.
constexpr int kLookingForFile = 27015;
constexpr int kCreatingFile = 27105;
constexpr int kWritingFile = 27120;

std::string LabelText(Drawing& drawing, const Figure& figure) {
  return drawing.Label(figure).value_or(SymbolElement{}).text;
}

Description::Element DescribeReference(DeviceEditor& editor) {
  Description::Element element{.symbol = editor.values.reference};
  const auto reference = editor.drawing.Reference();
  // Without a reference in the drawing the element still carries the symbol name from the working
  // values, but no label and no pins.
  if (!reference) return element;

  element.label = LabelText(editor.drawing, *reference);
  for (const auto& text : editor.kernel.SymbolElements(reference->Annotations(), kPinTexts)) {
    element.pins.push_back(
        {.pad = text.link, .supply = ParseSupplyText(text.text), .swap_level = 0});
  }
  return element;
}

// Tells the user of the first entry that has no pad.
std::optional<Description::Element> DescribeGroup(DeviceEditor& editor, const Figure& group) {
  Drawing& drawing = editor.drawing;
  Description::Element element{drawing.SymbolName(group), LabelText(drawing, group)};
  // Walks the pads of the symbol and not the texts, so that an entry without a pin text, or with
  // one that does not parse, is noticed and stops the save.
  for (const PadRecord& entry : editor.kernel.SymbolPads(group.symbol)) {
    const auto text = drawing.Find(group, kPinTexts, entry.number);
    const auto pin = text ? ParsePinText(text->text) : std::nullopt;
    if (!pin) {
      editor.dialogue.BeepMessage(GroupName(group.group) + "/pin" + NumberText(entry.number) +
                                  " not assigned");
      return std::nullopt;
    }
    element.pins.push_back(pin->AsDevicePin());
  }
  return element;
}

// Makes the scratch device of the drawing, or tells the user what is amiss.
bool BuildDeviceRecord(DeviceEditor& editor) {
  const WorkingValues& values = editor.values;
  // Clears the record of an earlier save before this one is built under the same id.
  editor.kernel.DeleteDevice(kScratchDevice);
  const std::vector<Figure> groups = editor.drawing.Groups();
  // Too few groups are refused, as with a count of 4 and 3 groups drawn. More than the count pass,
  // and the loop below describes them all.
  if (values.group_count == 0 || std::ssize(groups) < values.group_count) {
    editor.dialogue.BeepMessage(values.group_count == 0 ? "No groups defined" : kGroupMissing);
    return false;
  }

  Description description{values.name, values.prefix, DescribeReference(editor),
                          values.group_count};
  for (const Figure& group : groups) {
    const auto element = DescribeGroup(editor, group);
    if (!element) return false;
    description.groups.push_back(*element);
  }

  if (WriteDescription(editor.kernel, kScratchDevice, description)) return true;
  editor.dialogue.AlertNoMoreItems();
  return false;
}

void ShowFileError(DeviceEditor& editor, Error error, int step) {
  editor.dialogue.BeepMessage("ERR:" + NumberText(ErrorNumber(error)) + " ERL:" + NumberText(step));
}

// After a failure an old file is still whole, and no empty new one is left.
void WriteDeviceFile(DeviceEditor& editor, const std::string& path, bool is_new) {
  FileSystem& files = editor.frame.files;
  // Tries whether the path can be opened for writing, in append mode so that an old file keeps its
  // contents. The handle goes out of scope with this if, before the kernel writes to the path.
  if (const auto file = files.OpenAppend(path); !file) {
    return ShowFileError(editor, file.error(), kCreatingFile);
  }
  if (!editor.kernel.SaveDeviceFile(kScratchDevice, path)) {
    // The trial above created this file, so it goes again; an old file stays.
    if (is_new) static_cast<void>(files.Remove(path));
    return ShowFileError(editor, Error::kDevice, kWritingFile);
  }
  editor.dialogue.ShowMessage("Device: " + editor.values.name + ".DEV saved on disk");
}

}  // namespace

void SaveToFile(DeviceEditor& editor) {
  if (!BuildDeviceRecord(editor)) return editor.kernel.CloseMenu();

  const std::string name = CutAtBlank(editor.values.name);
  const auto path = LibraryPath(editor.directories.devices, name, kDeviceExtension);
  if (!path) return ShowFileError(editor, Error::kBadFileName, kLookingForFile);

  const auto old_file = editor.frame.files.OpenRead(*path);
  // A file that is not found is the normal case of a new device; any other error ends the save.
  if (!old_file && old_file.error() != Error::kFileNotFound) {
    return ShowFileError(editor, old_file.error(), kLookingForFile);
  }
  if (old_file && !editor.dialogue.AskYesNoMenu("Overwrite " + name + ".DEV ?")) return;
  WriteDeviceFile(editor, *path, /*is_new=*/!old_file);
}

void SaveInDatabase(DeviceEditor& editor) {
  Kernel& kernel = editor.kernel;
  if (!BuildDeviceRecord(editor)) return kernel.CloseMenu();

  const std::string& name = editor.values.name;
  const auto old = kernel.FindDevice(name);
  if (old && !ConfirmOverwrite(editor, *old)) return;

  // A new device only supplies its id here: its record is then deleted and replaced by the scratch
  // device, just as an old one is.
  const auto id = old ? old->id : kernel.CreateDevice(name);
  if (!id) return editor.dialogue.AlertNoMoreItems();
  ReplaceDevice(kernel, *id, kScratchDevice);
  editor.dialogue.ShowMessage("Device: " + name + " updated in data base");
}

bool ConfirmOverwrite(DeviceEditor& editor, const Device& device) {
  Remark remark;
  if (IsUsedOnBoard(editor.kernel, device.id)) {
    editor.frame.speaker.Beep();
    remark.note = "Warning !!.Device used in component";
  }
  const bool confirmed = editor.dialogue.AskYesNoMenu(
      "Overwrite " + TrimmedRight(device.name) + " in data base ?", remark);
  editor.dialogue.ShowStatusNote("");
  return confirmed;
}

void ReplaceDevice(Kernel& kernel, DeviceId old, DeviceId newcomer) {
  // The id must be free before the newcomer can be renumbered to it.
  kernel.DeleteDevice(old);
  kernel.RenumberDevice(newcomer, old);
}

}  // namespace etchwork::library::tanfel
