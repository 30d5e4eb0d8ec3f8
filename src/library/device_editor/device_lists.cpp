/*
 * Lets the user pick a device by name, from the files of the device directory or from the devices
 * in the database. The first goes through the shared file list; the second pages through the names
 * on the text screen, where the id of the chosen field tells a name from a button.
 */
#include "library/device_editor/device_lists.h"

#include "library/file_menu.h"
#include "library/library_path.h"
#include "library/name_page.h"
#include "modules/file_window.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

enum Button { kNextPage = 1000, kCancel = 1001, kCancelOnLastPage = 1002 };

}  // namespace

void SelectDeviceFile(DeviceEditor& editor, std::string_view action,
                      const std::function<bool(const std::string& name)>& use) {
  if (!RequireSortModule(editor.frame)) return;
  SelectFiles(editor.frame,
              {.title = "Select Device Description file: ",
               .directory = editor.directories.devices,
               .extension = std::string(kDeviceExtension),
               .action = std::string(action)},
              use);
  editor.ShowMainMenu();
}

std::optional<std::string> PickDatabaseDevice(Frame& frame, std::string_view title) {
  frame.LeaveGraphics();
  frame.screen.PrintAt({1, 1}, title, kTitleColours);

  std::vector<std::string> names;
  for (const Device& device : frame.kernel.Devices()) names.push_back(TrimmedRight(device.name));

  for (std::span<const std::string> rest = names;; rest = rest.subspan(kNamesOnPage)) {
    ShowNamePage(frame, rest, /*skipped=*/0);
    // With exactly one page left there is no "Next page" button, so the step to the next page
    // cannot run past the end. An empty list shows just Cancel.
    if (std::ssize(rest) > kNamesOnPage) {
      ShowPageButton(frame, kNextPage, "Next page", /*column=*/10);
      ShowPageButton(frame, kCancel, "Cancel", /*column=*/30);
    } else {
      ShowPageButton(frame, kCancelOnLastPage, " Cancel    ", /*column=*/10);
    }

    const int id = frame.fields.WaitHotField().id;
    // Ids count from 1 on the page shown, and rest begins at that page, so id 3 on the second page
    // is rest[2].
    if (id < kNextPage) return rest[id - 1];
    if (id != kNextPage) return std::nullopt;
  }
}

}  // namespace etchwork::library::tanfel
