/*
 * Lists file names in a menu, page by page, and lets the user preview, zoom and load them. List
 * collects the names as kernel items, sorts them and keeps them under kKeptList; Browse may follow
 * only when it gave true. Each page is filled from the kept list, and NameAt turns a menu row back
 * into a name. Browse serves one pick after the other until is_over_ is set.
 */
#include "library/file_menu.h"

#include <algorithm>
#include <array>

#include "modules/command_wait.h"
#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library {
namespace {

constexpr int kMostFiles = 4096;
constexpr std::string_view kKeptList = "FILDIR.SCR";
constexpr std::array kZooms = {1, 2, 5, 10, 20, 50, 100};

constexpr int kFileMenu = 7;
constexpr int kBackItem = 1;
constexpr int kNextPageItem = 2;
constexpr int kPreviousPageItem = 3;
constexpr int kZoomOutItem = 17;
constexpr int kZoomInItem = 18;

// Only a pick in the file menu clicks; the message line is left as it is.
constexpr CommandWait kWait = {.start = WaitStart::kInputOnly, .clears_message = false};

constexpr int kTopRow = 15;
constexpr int kBottomRow = 4;
// Both ends count: 15 - 4 + 1 = 12 rows to a page.
constexpr int kRows = kTopRow - kBottomRow + 1;
constexpr int kRowWidth = 10;

constexpr MenuItem kTotalItem{kFileMenu, 16};
constexpr int kTotalLabelLength = 4;

std::string AskPattern(Dialogue& dialogue) {
  const Answer answer = AskListPrefix(dialogue);
  if (answer.empty()) return "*";
  // The question marks fill the name up to its full length, so that AB finds the names that begin
  // with AB. Cutting comes last, because the padding makes the text too long.
  return FirstCharacters(CutAtBlank(answer.text) + Repeated('?', kNameLength), kNameLength);
}

}  // namespace

bool RequireSortModule(Frame& frame) {
  if (frame.kernel.LoadModule(SystemString::kUtilityModule, kSortModule)) return true;
  frame.speaker.Beep();
  frame.dialogue.PromptLine("KOVAL.BIN not found - Strike any key");
  return false;
}

Answer AskListPrefix(Dialogue& dialogue) { return dialogue.PromptLine("PREFIX (def=*) -"); }

FileMenu::FileMenu(Frame& frame, std::string_view invitation, int zoom)
    : frame_(frame),
      invitation_(invitation),
      zoom_step_(std::ranges::find(kZooms, zoom) - kZooms.begin()) {}

int FileMenu::zoom() const { return kZooms[zoom_step_]; }

bool FileMenu::List(std::string_view directory, std::string_view extension) {
  // The parts are joined without separators, so the directory has to bring its own.
  const std::string mask =
      std::string(directory).append(AskPattern(frame_.dialogue)).append(extension);
  std::vector<ListedName> names;
  for (const std::string& name : frame_.kernel.FindFiles(mask)) names.push_back({name});
  return List(names, mask);
}

bool FileMenu::List(const std::vector<ListedName>& names, std::string_view asked_for) {
  Kernel& kernel = frame_.kernel;
  if (!RequireSortModule(frame_)) return false;

  // A new list starts at its first page. Without the sort module this is not reached, and the old
  // counts stay.
  count_ = skipped_ = 0;
  for (const auto& [name, parent] : names) {
    if (count_ == kMostFiles) break;
    // The fixed width makes the parent start at column kNameLength, where NameAt cuts the text
    // apart again. Items count from 1.
    kernel.AddItem(++count_, {FixedWidth(name, kNameLength) + parent});
  }
  if (count_ == 0) {
    frame_.dialogue.BeepMessage(std::string(asked_for) + " No file(s)");
    return false;
  }

  kernel.SortItems(count_);
  kernel.KeepItems(kKeptList, count_);
  PrefixItemText(kernel, kTotalItem, kTotalLabelLength, NumberText(count_));
  return true;
}

void FileMenu::Browse() {
  frame_.kernel.OpenMenu(kFileMenu);
  // Turning by no pages draws the first page and shows the invitation.
  TurnPage(0);
  // Discards a function key from before the menu opened, so that it does not act on this list.
  frame_.kernel.TakeFunctionKey();
  while (!is_over_) Serve(WaitForRow());
  frame_.kernel.CloseMenu();
}

Event FileMenu::WaitForRow() {
  Kernel& kernel = frame_.kernel;
  const auto poll = [&] {
    const Event event = kernel.PollEvent();
    // The key is taken before the preview is looked at, so an F1 without a preview is used up and
    // does not act later.
    if (kernel.TakeFunctionKey() == kF1 && has_preview_) {
      LoadPreviewed();
      // Renews the marks, as the file just loaded may now need its asterisk.
      FillPage();
    }
    return event;
  };
  BeginCommandWait(frame_, kWait);
  for (;;) {
    const Event event = AwaitPickedItem(frame_, kWait, poll);
    if (event.menu == kFileMenu) {
      frame_.speaker.Tone(kKeyClick);
      return event;
    }
    if (event.item == kBackItem) kernel.CloseMenu();  // The view menu, opened by the right button.
  }
}

void FileMenu::Serve(const Event& event) {
  switch (event.item) {
    case kBackItem:
      frame_.dialogue.ClearMessage();
      return Leave();
    case kNextPageItem:
      return TurnPage(1);
    case kPreviousPageItem:
      return TurnPage(-1);
    case kZoomInItem:
      return Zoom(-1);
    case kZoomOutItem:
      return Zoom(1);
    default:
      // Every other item is treated as a row; NameAt gives an empty name for those that are none.
      return ChooseRow(event.item);
  }
}

void FileMenu::FillPage() {
  Kernel& kernel = frame_.kernel;
  // NameAt reads the kernel's items, so the list is brought back first and the page does not
  // depend on what they held in between.
  kernel.RecallItems(kKeptList, count_);
  for (int row = kTopRow; row >= kBottomRow; --row) {
    const auto [name, parent] = NameAt(row);
    const char mark = !name.empty() && IsLoaded(name) ? '*' : ' ';
    kernel.SetCaption({kFileMenu, row}, FixedWidth(mark + name, kRowWidth));
    kernel.SetMenuItemText({kFileMenu, row},
                           parent.empty() ? "Pick this file" : "Parent: " + parent);
  }
}

void FileMenu::TurnPage(int pages) {
  const int skipped = skipped_ + pages * kRows;
  // With 30 names and 24 skipped, the next page would skip 36: it beeps and the page stays.
  // Turning back from the first page gives -12 and is refused too.
  if (skipped >= 0 && skipped < count_) {
    skipped_ = skipped;
  } else {
    frame_.speaker.Beep();
  }
  FillPage();
  chosen_row_ = 0;
  frame_.kernel.SelectMenuItem({kFileMenu, 0});
  frame_.dialogue.ShowMessage(invitation_);
}

void FileMenu::Zoom(int steps) {
  if (!has_preview_) return;
  const int step = zoom_step_ + steps;
  // Zooming out moves towards 100 and zooming in towards 1; at either end the step stays as it is.
  if (step < 0 || step >= std::ssize(kZooms)) return frame_.speaker.Beep();
  zoom_step_ = step;
  ShowAtNewZoom();
}

void FileMenu::ChooseRow(int row) {
  const ListedName listed = NameAt(row);
  // A pick on an empty row keeps the present preview, and the selection goes back to its row.
  if (!listed.name.empty()) {
    has_preview_ = Preview(listed);
    // Row 0 stands for no choice, as after a turned page.
    chosen_row_ = has_preview_ ? row : 0;
  }
  frame_.kernel.SelectMenuItem({kFileMenu, chosen_row_});
}

ListedName FileMenu::NameAt(int row) {
  // Rows count downwards: on the first page row 15 is item 1 and row 4 is item 12; with 12
  // skipped, row 15 is item 13.
  const int number = skipped_ + kTopRow - row + 1;
  if (row > kTopRow || row < kBottomRow || number > count_) return {};

  // Padded to both widths, so that the cuts below stay inside the text even when the item is
  // missing or has no parent.
  const std::string text =
      FixedWidth(frame_.kernel.GetItem(number).value_or(SortItem{}).text, 2 * kNameLength);
  return {CutAtBlank(text.substr(0, kNameLength)), CutAtBlank(text.substr(kNameLength))};
}

}  // namespace etchwork::library
