// The file selection window: the names in a directory, page by page on the text screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/frame.h"

namespace etchwork {

struct FileWindow {
  std::string title;
  std::string directory;  // With its separator; empty for the current one.
  std::string extension;  // With its point.
  std::string action;     // Stands before the name when the user is asked to confirm: "Load ".
};

// The name that the user picked and confirmed, without extension or padding. It leaves the text
// screen on.
std::optional<std::string> SelectFile(Frame& frame, const FileWindow& window);

// Hands each such name to `use`, which may take over the screen. As long as that gives true, the
// window comes back at the same page.
void SelectFiles(Frame& frame, const FileWindow& window,
                 const std::function<bool(const std::string& name)>& use);

// The pieces of it, for windows that list something else or let the user pick several names.

// Tells the user when the sort module is missing.
[[nodiscard]] bool LoadSortModule(Frame& frame);

// Fills the sort module's list with the matching names, not yet sorted, and gives their number.
int ListFiles(Frame& frame, const FileWindow& window);

// Shows the sort module's items 1 to `count` below a heading that is on the screen already.
class FileList {
 public:
  FileList(Frame& frame, int count, std::string action);

  // The next name that is picked and confirmed, which is then shown as used; nothing for "Cancel".
  std::optional<std::string> Pick();

 private:
  void ShowPage();
  void ShowCommands();
  void EnablePage(bool enabled);
  bool Confirm(const HotFieldEvent& pick);
  void MarkChosen(const HotFieldEvent& pick);
  int LastShown() const;

  Frame& frame_;
  int count_;
  std::string action_;
  int skipped_ = 0;  // Names on the pages before this one.
};

}  // namespace etchwork
