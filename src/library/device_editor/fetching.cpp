/*
 * Brings a device into the drawing from the working values, the database or a file. A new device
 * is built straight from the values, while a file first becomes the scratch device and then takes
 * the same path as a database device. BeginEditing comes only after the drawing stands, so a
 * refused or failed request doesn't start an edit.
 */
#include "library/device_editor/fetching.h"

#include "library/device_editor/device_lists.h"
#include "library/device_editor/show_device.h"
#include "library/library_path.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

// Both checks come before anything is drawn. An empty group symbol is accepted when there are no
// groups. A failure further on leaves the figures built so far, and the caller has to remove them.
bool BuildNewDevice(DeviceEditor& editor) {
  const WorkingValues& values = editor.values;
  if (values.reference.empty()) {
    editor.dialogue.BeepMessage("Layout reference symbol undefined");
    return false;
  }
  if (values.group_count > 0 && values.group_symbol.empty()) {
    editor.dialogue.BeepMessage("Schematics reference symbol undefined");
    return false;
  }

  if (!editor.drawing.BuildReferenceView(values.reference)) return false;
  for (int group = 1; group <= values.group_count; ++group) {
    if (!editor.drawing.BuildGroupView(group, GroupName(group), values.group_symbol,
                                       values.group_label)) {
      return false;
    }
  }
  editor.drawing.ArrangeGroups();
  return true;
}

void EditFile(DeviceEditor& editor, const std::string& name) {
  if (!FetchDeviceFile(editor, editor.directories.devices, name)) return;
  // The device goes by the name that was asked for, so this must follow the fetch, which fills the
  // scratch number.
  editor.kernel.RenameDevice(kScratchDevice, name);
  EditDevice(editor, kScratchDevice);
}

}  // namespace

void CreateDevice(DeviceEditor& editor) {
  const std::string name = editor.AskWord("Create device - ", kNameLength);
  if (name.empty()) return;
  // If the third group finds no room, the reference and two groups are already there, so all
  // components go.
  if (!BuildNewDevice(editor)) return editor.scratch.DeleteComponents();

  editor.values.name = name;
  editor.BeginEditing();
}

void EditDevice(DeviceEditor& editor, DeviceId device) {
  // No result means that the device could not be drawn. Otherwise the result is the text to show
  // once editing has begun.
  const auto warning = ShowDeviceDrawing(editor, device, GroupNames::kNumbers);
  if (!warning) return;

  editor.BeginEditing();
  editor.dialogue.ShowMessage(*warning);
}

std::optional<Device> FindDatabaseDevice(DeviceEditor& editor, const std::string& name) {
  auto device = editor.kernel.FindDevice(name);
  if (!device) editor.dialogue.BeepMessage("Device: " + name + " not found");
  return device;
}

void EditDatabaseDevice(DeviceEditor& editor) {
  const auto name = PickDatabaseDevice(editor.frame, "Select Device Description for update: ");
  // The menu comes back before the name is looked at, so that it also returns when nothing was
  // picked.
  editor.ShowMainMenu();
  const auto device = name ? FindDatabaseDevice(editor, *name) : std::nullopt;
  if (device) EditDevice(editor, device->id);
}

bool FetchDeviceFile(DeviceEditor& editor, const std::string& directory, const std::string& name) {
  const auto path = LibraryPath(directory, name, kDeviceExtension);
  if (!path || !editor.frame.files.Exists(*path)) {
    editor.dialogue.BeepMessage(name + ".DEV not found");
    return false;
  }

  const Loaded<DeviceId> loaded = editor.kernel.LoadDeviceFile(*path);
  if (loaded) {
    // The old scratch device goes only after the load has succeeded, so a bad file leaves it in
    // place. Its number must be free before the loaded device takes it.
    editor.kernel.DeleteDevice(kScratchDevice);
    return editor.kernel.RenumberDevice(loaded.id, kScratchDevice);
  }

  if (loaded.out_of_room) {
    editor.dialogue.AlertNoMoreItems();
  } else {
    editor.dialogue.BeepMessage("Can't fetch " + name + " (format or disk error)");
  }
  return false;
}

void EditNamedFile(DeviceEditor& editor) {
  const std::string name = editor.AskWord("DEVICE name - ", kNameLength);
  if (!name.empty()) EditFile(editor, name);
}

void EditSelectedFile(DeviceEditor& editor) {
  std::optional<std::string> chosen;
  SelectDeviceFile(editor, "Sel.for Update: ", [&](const std::string& name) {
    chosen = name;
    // False ends the selection at the first choice. Editing starts after the selector has
    // returned, not inside it.
    return false;
  });
  if (chosen) EditFile(editor, *chosen);
}

}  // namespace etchwork::library::tanfel
