/*
 * Shows device drawings one after another from a list of files or of aliases, and loads the one on
 * view on request. Both entry points make a DeviceSelectionWindow, fill its list and run it when
 * that succeeds. Preview remembers the chosen name and its directory, and loading works from
 * those, so it needs a preview before it. The drawings are built in the editor's scratch drawing,
 * which Run drops at the end.
 */
#include "library/device_editor/device_browser.h"

#include "library/device_editor/fetching.h"
#include "library/device_editor/saving.h"
#include "library/device_editor/show_device.h"
#include "library/file_menu.h"
#include "library/library_path.h"
#include "modules/library_files.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

class DeviceSelectionWindow : public FileMenu {
 public:
  explicit DeviceSelectionWindow(DeviceEditor& editor)
      : FileMenu(editor.frame, "Select Device for Display", kStandardZoom), editor_(editor) {
    editor.kernel.ClearView();
  }

  void Run() {
    Browse();
    editor_.kernel.ClearView();
    editor_.DropDevice();
  }

 private:
  bool IsLoaded(std::string_view name) override {
    return editor_.kernel.FindDevice(name).has_value();
  }

  bool Preview(const ListedName& listed) override {
    shown_ = listed;
    directory_ = listed.parent.empty() ? editor_.directories.devices : DirectoryOfParent();
    editor_.DropDevice();
    if (!FetchDeviceFile(editor_, directory_, FileName()) ||
        !ShowDeviceDrawing(editor_, kScratchDevice, GroupNames::kSymbols)) {
      Leave();
      return false;
    }

    // The drawing stays on view, but the device behind it goes; loading reads the file anew.
    editor_.kernel.DeleteDevice(kScratchDevice);
    ShowAtNewZoom();
    return true;
  }

  void ShowAtNewZoom() override {
    editor_.view.SetView({}, zoom());
    editor_.view.Redraw();
    ShowOffer();
  }

  void LoadPreviewed() override {
    Kernel& kernel = editor_.kernel;
    const auto old = kernel.FindDevice(shown_.name);
    // A device of the same name that is not used on the board is replaced without a question.
    if (!old || !IsUsedOnBoard(kernel, old->id) || ConfirmOverwrite(editor_, *old)) Load(old);
    ShowOffer();
  }

  void Load(const std::optional<Device>& old) {
    Kernel& kernel = editor_.kernel;
    const auto path = LibraryPath(directory_, FileName(), kDeviceExtension);
    // A path that cannot be made counts as a failed load, and the old device stays.
    const auto loaded = path ? kernel.LoadDeviceFile(*path) : Loaded<DeviceId>{};
    if (!loaded) return editor_.frame.speaker.Beep();

    // An alias ABC of parent XYZ is loaded from the file XYZ and gets the name ABC here. The old
    // device is replaced after that, once the load has succeeded.
    kernel.RenameDevice(loaded.id, shown_.name);
    if (old) ReplaceDevice(kernel, old->id, loaded.id);
  }

  void ShowOffer() {
    const std::string parent = shown_.parent.empty() ? "" : "/" + shown_.parent;
    editor_.dialogue.ShowMessage(shown_.name + parent + " (<F1> to load this device)");
  }

  const std::string& FileName() const {
    return shown_.parent.empty() ? shown_.name : shown_.parent;
  }

  // The device directory, unless only one of the list has the file.
  std::string DirectoryOfParent() {
    const auto has_file = [&](const std::string& directory) {
      const auto path = LibraryPath(directory, shown_.parent, kDeviceExtension);
      return path && editor_.frame.files.Exists(*path);
    };
    // The device directory has precedence, then the others in list order. When none has the file,
    // the device directory is still the answer.
    if (has_file(editor_.directories.devices)) return editor_.directories.devices;
    for (const std::string& directory : editor_.device_directories.directories()) {
      if (has_file(directory)) return directory;
    }
    return editor_.directories.devices;
  }

  DeviceEditor& editor_;
  ListedName shown_;
  std::string directory_;  // Of its file.
};

std::string AskAliasPrefix(DeviceEditor& editor) {
  for (;;) {
    const Answer answer = AskListPrefix(editor.dialogue);
    // The length is that of the whole answer, before the cut at the blank. One that is too long is
    // asked for again.
    if (std::ssize(answer.text) <= kNameLength) return CutAtBlank(answer.text);
    editor.frame.speaker.Beep();
  }
}

std::vector<ListedName> AliasesBeginning(DeviceEditor& editor, std::string_view prefix) {
  const auto letter = static_cast<char>(editor.kernel.GetParameter(kParamAliasPrefix));
  std::vector<ListedName> names;
  for (int number = 1; number <= kAliasFileCount; ++number) {
    const auto aliases = ReadAliasFile(editor.frame.files, AliasFileName(letter, number));
    // The first file that cannot be read ends the search: with 1 and 3 present, 3 is not looked
    // at.
    if (!aliases) break;
    for (const auto& [name, parent] : *aliases) {
      if (name.starts_with(prefix)) names.push_back({name, parent});
    }
  }
  return names;
}

}  // namespace

void BrowseDeviceFiles(DeviceEditor& editor) {
  DeviceSelectionWindow window(editor);
  if (window.List(editor.directories.devices, kDeviceExtension)) window.Run();
}

void BrowseAliases(DeviceEditor& editor) {
  DeviceSelectionWindow window(editor);
  const std::string prefix = AskAliasPrefix(editor);
  if (window.List(AliasesBeginning(editor, prefix), "ALIAS(prfx)-" + prefix)) window.Run();
}

}  // namespace etchwork::library::tanfel
