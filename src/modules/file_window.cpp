/*
 * Lists the matching files of a directory through the sort module and lets the user pick names
 * from pages of fields. The module must be loaded before names are added, and the list sorted
 * before the first page is shown, because an item's number is also the number of its field and
 * decides its place. Each pick is confirmed on a row of its own, with the page disabled meanwhile,
 * and then marked in the module's list, so that the mark is still there when the page is drawn
 * again.
 */
#include "modules/file_window.h"

#include <algorithm>
#include <utility>

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kMostFiles = 4096;

constexpr int kFirstNameRow = 4;
constexpr int kNameRows = 17;
constexpr int kNamesInRow = 8;
constexpr int kNameSpacing = 10;
// 17 rows of 8 names make 136 names on a page.
constexpr int kNamesOnPage = kNameRows * kNamesInRow;
constexpr int kCommandRow = 22;
constexpr int kAnswerRow = 23;
constexpr TextPosition kTotalPosition{1, 60};
constexpr TextPosition kQuestionPosition{kAnswerRow, 30};

// A name's field has the number of its item; the others are these.
struct Button {
  int id;
  std::string_view label;
  TextPosition at;
};
// The numbers of the buttons are negative, so that none can be taken for an item, whose numbers
// start at 1.
constexpr Button kCancel{-1400, " Cancel ", {kCommandRow, 2}};
constexpr Button kNextPage{-1401, "Next page", {kCommandRow, 20}};
constexpr Button kPreviousPage{-1402, "Prev.page", {kCommandRow, 35}};
constexpr Button kYes{-1500, " YES ", {kAnswerRow, 60}};
constexpr Button kNo{-1501, " NO ", {kAnswerRow, 70}};

// The first value of an item that was chosen.
constexpr int kChosen = 1;

constexpr Colours kChosenColours{kLightGrey, kBlack};
constexpr Colours kDirectoryColours{kWhite, kCyan};
constexpr Colours kTotalColours{kWhite, kMagenta};

// Places count from 0, along the rows: place 10 is in row 5, column 21.
TextPosition NamePosition(int place_on_page) {
  return {kFirstNameRow + place_on_page / kNamesInRow,
          1 + place_on_page % kNamesInRow * kNameSpacing};
}

void ShowButton(Frame& frame, const Button& button, const FieldStyle& style = {}) {
  frame.fields.ShowHotField(button.id, button.label, button.at, style);
}

void ShowHeading(Frame& frame, const FileWindow& window) {
  TextScreen& screen = frame.screen;
  frame.fields.ClearScreen();
  screen.SetColour(kTitleColours);
  screen.PrintLine(window.title + "   ");
  screen.SetColour(kDirectoryColours);
  screen.Print(" Below listed files are in: ");
  screen.SetColour(kBannerColours);
  screen.Print(" " + window.directory + " ");
  screen.SetColour(kDirectoryColours);
  screen.PrintLine(" directory");
  screen.SetColour(kTextColours);
}

void ShowNoFiles(Frame& frame) {
  frame.screen.PrintLine();
  frame.screen.PrintLine(" No file(s) ");
  frame.speaker.Beep();
  frame.fields.WaitContinue(kCancel.at);
}

bool DirectoryExists(FileSystem& files, const std::string& directory) {
  // The file itself does not matter. If it opens, or the error is just that the file is not there,
  // the directory was reached; any other error counts as no directory.
  const auto file = files.OpenRead(directory + "A$$$");
  return file || file.error() == Error::kFileNotFound;
}

}  // namespace

std::optional<std::string> SelectFile(Frame& frame, const FileWindow& window) {
  std::optional<std::string> chosen;
  SelectFiles(frame, window, [&](const std::string& name) {
    chosen = name;
    // Ends the window after the first confirmed name.
    return false;
  });
  return chosen;
}

void SelectFiles(Frame& frame, const FileWindow& window,
                 const std::function<bool(const std::string& name)>& use) {
  frame.LeaveGraphics();
  // Comes after LeaveGraphics, because the complaint about the module is printed on the text
  // screen.
  if (!LoadSortModule(frame)) return;

  ShowHeading(frame, window);
  const int count = ListFiles(frame, window);
  if (count == 0) return ShowNoFiles(frame);

  frame.kernel.SortItems(count);
  FileList list(frame, count, window.action);
  for (;;) {
    // Printed on each round, since ShowHeading clears the screen.
    frame.screen.PrintAt(kTotalPosition, " Total:" + NumberText(count) + " " + " files ",
                         kTotalColours);
    const auto name = list.Pick();
    if (!name || !use(*name)) return;
    // The caller may have drawn over the screen. Pick puts the names back itself, and the list
    // object keeps the page.
    ShowHeading(frame, window);
  }
}

bool LoadSortModule(Frame& frame) {
  if (frame.kernel.LoadModule(SystemString::kUtilityModule, kSortModule)) return true;
  frame.speaker.Beep();
  frame.screen.PrintLine("Module KOVAL.BIN not found - Strike any key to continue");
  frame.keyboard.ReadKeyBlocking();
  return false;
}

int ListFiles(Frame& frame, const FileWindow& window) {
  // A directory that cannot be reached is treated like an empty one.
  if (!DirectoryExists(frame.files, window.directory)) return 0;
  int count = 0;
  for (const std::string& name :
       frame.kernel.FindFiles(window.directory + "*" + window.extension)) {
    // Names beyond this number are left out of the list.
    if (count == kMostFiles) break;
    // Counting before adding makes the items run from 1 to `count` without a gap.
    frame.kernel.AddItem(++count, {name});
  }
  return count;
}

FileList::FileList(Frame& frame, int count, std::string action)
    : frame_(frame), count_(count), action_(std::move(action)) {}

std::optional<std::string> FileList::Pick() {
  ShowPage();
  for (;;) {
    const HotFieldEvent pick = frame_.fields.WaitHotField();
    if (pick.id == kCancel.id) return std::nullopt;

    if (pick.id == kNextPage.id || pick.id == kPreviousPage.id) {
      // Stays within the list because ShowCommands offers a button only where there is such a
      // page. With 300 names the pages start after 0, 136 and 272 names, and the last one shows
      // 273 to 300.
      skipped_ += pick.id == kNextPage.id ? kNamesOnPage : -kNamesOnPage;
      ShowPage();
    } else if (Confirm(pick)) {
      // Has to follow Confirm, which enables all fields of the page again at its end.
      MarkChosen(pick);
      return TrimmedRight(pick.text);
    } else {
      // After a refusal the next name becomes current; after the last one on the page, the first.
      frame_.kernel.SetCurrentHotField(pick.id == LastShown() ? skipped_ + 1 : pick.id + 1);
    }
  }
}

int FileList::LastShown() const { return std::min(count_, skipped_ + kNamesOnPage); }

void FileList::ShowPage() {
  // The fields of the previous page have other numbers and would stay pickable without this.
  frame_.fields.ClearHotFields();
  frame_.screen.SetColour(kTextColours);
  for (int row = kFirstNameRow; row < kFirstNameRow + kNameRows; ++row) frame_.fields.ClearRow(row);

  for (int number = skipped_ + 1; number <= LastShown(); ++number) {
    const auto item = frame_.kernel.GetItem(number);
    if (!item) break;
    frame_.fields.ShowHotField(number, FirstCharacters(item->text, kNameLength),
                               NamePosition(number - skipped_ - 1),
                               {.colours = item->a == kChosen ? kChosenColours : kTextColours});
  }
  ShowCommands();
  // Each field shown above made itself current in turn, so the first name is set last.
  frame_.kernel.SetCurrentHotField(skipped_ + 1);
}

void FileList::ShowCommands() {
  frame_.fields.ClearRow(kCommandRow);
  ShowButton(frame_, kCancel);
  if (LastShown() < count_) ShowButton(frame_, kNextPage);
  if (skipped_ > 0) ShowButton(frame_, kPreviousPage);
}

void FileList::EnablePage(bool enabled) {
  for (int number = skipped_ + 1; number <= LastShown(); ++number) {
    frame_.kernel.EnableHotField(number, enabled);
  }
  for (const Button& button : {kCancel, kNextPage, kPreviousPage}) {
    frame_.kernel.EnableHotField(button.id, enabled);
  }
}

bool FileList::Confirm(const HotFieldEvent& pick) {
  // Leaves only the two answers to be picked, so that the wait below cannot return a name or a
  // page button.
  EnablePage(false);
  // From column 30 there is room for 30 characters before " YES ": an action of up to 22 with a
  // name of 8.
  frame_.screen.PrintAt(kQuestionPosition, action_ + pick.text);
  ShowButton(frame_, kYes, {.marked = true});
  ShowButton(frame_, kNo, {.marked = true});

  const bool confirmed = frame_.fields.WaitHotField().id == kYes.id;

  // The fields outlive their labels, so they are disabled before the row is blanked and the page
  // comes back.
  frame_.kernel.EnableHotField(kYes.id, false);
  frame_.kernel.EnableHotField(kNo.id, false);
  frame_.fields.ClearRow(kAnswerRow);
  EnablePage(true);
  return confirmed;
}

void FileList::MarkChosen(const HotFieldEvent& pick) {
  // Keeps the mark with the item, where ShowPage finds it; the print below changes just the label
  // now on the screen.
  frame_.kernel.SetItemValues(pick.id, {.text = pick.text, .a = kChosen});
  frame_.screen.PrintAt(pick.at, pick.text, kChosenColours);
  frame_.kernel.EnableHotField(pick.id, false);
  frame_.kernel.KeepItems("FILDIR.SCR", count_);
}

}  // namespace etchwork
