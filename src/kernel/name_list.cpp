/*
 * Shows items as pages of a table on the text screen and turns mouse picks into one chosen item or
 * a set of switched ones. Open hands the items to the kernel and sorts them there; from then on a
 * number from 1 to count_ stands for an item, its hot field and its cell. Both choosers draw a
 * page, wait for a pick and act on it, with before_page_ telling which page is meant.
 * LoadSortModule has to succeed before Open, and Open has to run before a choice.
 */
#include "kernel/name_list.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kFirstRow = 3;
constexpr int kRows = 17;
constexpr int kColumns = 8;
constexpr int kColumnPitch = 10;
constexpr int kPageSize = kRows * kColumns;
constexpr int kButtonRow = 21;

// The hot fields of the items have the items' numbers.
constexpr int kContinue = 1;
// Button ids are negative so that they cannot clash with item numbers. kContinue can be 1 because
// it is defined only when the list is empty.
constexpr int kReturn = -1000;
constexpr int kNextPage = -1001;
constexpr int kPreviousPage = -1002;
constexpr int kEnableAll = -1003;
constexpr int kDisableAll = -1004;

constexpr Colours kNameColours{kLightGreen, kBlue};
constexpr Colours kUnselected{kLightGrey, kBlack};
constexpr Colours kJustSelected{kLightGreen, kRed};
constexpr Colours kJustUnselected{kLightGrey, kMagenta};

// Takes numbers from 1 and fills the table row by row. Item 10 is cell 9, so row 3 + 1 = 4 and
// column 1 + 10 = 11; item 137 is cell 0 of the second page, at the top left again.
constexpr TextPosition CellOfItem(int number) {
  const int cell = (number - 1) % kPageSize;
  return {kFirstRow + cell / kColumns, 1 + kColumnPitch * (cell % kColumns)};
}

}  // namespace

int WaitForHotField(MenuCalls& kernel) {
  while (true) {
    const HotFieldEvent event = kernel.PollHotField();
    // Id 0 counts as no pick and polling goes on, so a field with that id could not be chosen.
    if (event.picked && event.id != 0) return event.id;
  }
}

bool NameList::LoadSortModule() {
  return kernel_.LoadModule(SystemString::kUtilityModule, kSortModule);
}

void NameList::Open(std::string_view title, std::span<const SortItem> items,
                    Colours title_colours) {
  screen_.SetColour(kFrameColours);
  screen_.ClearScreen();
  screen_.PrintAt({1, 1}, title, title_colours);

  count_ = 0;
  before_page_ = 0;
  for (const SortItem& item : items) {
    // Sorting can change an item's number, so `a` is what leads back to the caller's entry.
    kernel_.AddItem(++count_, {FirstCharacters(item.text, kNameLength), item.a, item.b});
  }
  kernel_.SortItems(count_);
}

std::optional<SortItem> NameList::ChooseOne() {
  if (count_ == 0) {
    ShowEmptyList();
    return {};
  }

  while (true) {
    DrawPage(Look::kPlain, PageSwitches::kNo);
    const int id = WaitForHotField(kernel_);
    if (id == kReturn) return {};
    if (!TurnPage(id)) return Item(id);
  }
}

std::vector<SortItem> NameList::ChooseMany(PageSwitches switches,
                                           const std::function<void()>& acknowledge) {
  if (count_ == 0) {
    ShowEmptyList();
    return {};
  }

  DrawPage(Look::kSelection, switches);
  for (int id = WaitForHotField(kernel_); id != kReturn; id = WaitForHotField(kernel_)) {
    if (id > 0) {
      // Select returns the item as it now is: b = 0 becomes 1 and is drawn in kJustSelected.
      const SortItem item = Select(id, Item(id).b == 0);
      screen_.PrintAt(CellOfItem(id), item.text, item.b != 0 ? kJustSelected : kJustUnselected);
      acknowledge();
      continue;
    }
    // The ids left here are negative: a page button, or one of the two switches, which set the
    // shown page without calling `acknowledge`.
    if (!TurnPage(id)) {
      for (int item = before_page_ + 1; item <= LastOnPage(); ++item) {
        Select(item, id == kEnableAll);
      }
    }
    DrawPage(Look::kSelection, switches);
  }

  std::vector<SortItem> items;
  for (int number = 1; number <= count_; ++number) items.push_back(Item(number));
  return items;
}

void NameList::ShowEmptyList() {
  screen_.PrintAt({4, 2}, "No item(s)", kNameColours);
  kernel_.ClearHotFields();
  DrawButton(kContinue, {kButtonRow, 2}, "Continue ...");
  kernel_.SetCurrentHotField(kContinue);
  WaitForHotField(kernel_);
}

void NameList::DrawPage(Look look, PageSwitches switches) {
  kernel_.ClearHotFields();
  // Runs over the whole page, not just to LastOnPage, to blank cells that a fuller page left
  // behind. With 140 items the second page has 4 names and 132 blanks.
  for (int number = before_page_ + 1; number <= before_page_ + kPageSize; ++number) {
    const TextPosition at = CellOfItem(number);
    screen_.PrintAt(at, Blanks(kColumnPitch - 1), kNameColours);
    if (number > count_) continue;

    const SortItem item = Item(number);
    screen_.PrintAt(at, item.text,
                    look == Look::kPlain || item.b != 0 ? kNameColours : kUnselected);
    kernel_.DefineHotField({number, kNameLength, at});
  }

  DrawButton(kReturn, {kButtonRow, 10}, "Return");
  DrawButton(kNextPage, {kButtonRow, 30}, "Next page", LastOnPage() < count_);
  DrawButton(kPreviousPage, {kButtonRow, 50}, "Prev.page", before_page_ > 0);
  DrawButton(kEnableAll, {kButtonRow + 1, 30}, "Enable all", switches == PageSwitches::kYes);
  DrawButton(kDisableAll, {kButtonRow + 1, 50}, "Disable all", switches == PageSwitches::kYes);
  kernel_.SetCurrentHotField(before_page_ + 1);
}

// A button that is not offered is overwritten with blanks and gets no hot field. TurnPage relies
// on this, as it does not check the range itself.
void NameList::DrawButton(int id, TextPosition at, std::string_view label, bool offered) {
  const auto length = static_cast<int>(label.size());
  screen_.PrintAt(at, FixedWidth(offered ? label : "", length), kFrameColours);
  if (offered) kernel_.DefineHotField({id, length, at});
}

bool NameList::TurnPage(int id) {
  if (id != kNextPage && id != kPreviousPage) return false;
  before_page_ += id == kNextPage ? kPageSize : -kPageSize;
  return true;
}

int NameList::LastOnPage() const { return std::min(before_page_ + kPageSize, count_); }

SortItem NameList::Item(int number) { return kernel_.GetItem(number).value_or(SortItem{}); }

SortItem NameList::Select(int number, bool selected) {
  SortItem item = Item(number);
  item.b = selected ? 1 : 0;
  kernel_.SetItemValues(number, item);
  return item;
}

}  // namespace etchwork
