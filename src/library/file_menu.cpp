#include "library/file_menu.h"

#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library {
namespace {

constexpr int kMostFiles = 4096;
constexpr std::string_view kKeptList = "FILDIR.SCR";

constexpr int kTopRow = 15;
constexpr int kBottomRow = 4;
constexpr int kRows = kTopRow - kBottomRow + 1;
constexpr int kRowWidth = 10;

constexpr MenuItem kTotalItem{kFileMenu, 16};
constexpr int kTotalLabelLength = 4;

std::string AskPattern(Dialogue& dialogue) {
  const Answer answer = dialogue.PromptLine("PREFIX (def=*) -");
  if (answer.empty()) return "*";
  return FirstCharacters(CutAtBlank(answer.text) + Repeated('?', kNameLength), kNameLength);
}

}  // namespace

bool FileMenu::List(std::string_view directory, std::string_view extension) {
  Kernel& kernel = frame_.kernel;
  const std::string mask =
      std::string(directory).append(AskPattern(frame_.dialogue)).append(extension);
  if (!kernel.LoadModule(SystemString::kUtilityModule, kSortModule)) {
    frame_.speaker.Beep();
    frame_.dialogue.PromptLine("KOVAL.BIN not found - Strike any key");
    return false;
  }

  count_ = skipped_ = 0;
  for (const std::string& name : kernel.FindFiles(mask)) {
    if (count_ == kMostFiles) break;
    kernel.AddItem(++count_, {name});
  }
  if (count_ == 0) {
    frame_.dialogue.BeepMessage(mask + " No file(s)");
    return false;
  }

  kernel.SortItems(count_);
  kernel.KeepItems(kKeptList, count_);
  PrefixItemText(kernel, kTotalItem, kTotalLabelLength, NumberText(count_));
  return true;
}

void FileMenu::FillPage() {
  frame_.kernel.RecallItems(kKeptList, count_);
  for (int item = kTopRow; item >= kBottomRow; --item) {
    const std::string name = NameAt(item);
    const char mark = !name.empty() && is_loaded_(name) ? '*' : ' ';
    frame_.kernel.SetCaption({kFileMenu, item}, FixedWidth(mark + name, kRowWidth));
  }
}

void FileMenu::TurnPage(int pages) {
  const int skipped = skipped_ + pages * kRows;
  if (skipped >= 0 && skipped < count_) {
    skipped_ = skipped;
  } else {
    frame_.speaker.Beep();
  }
  FillPage();
  frame_.kernel.SelectMenuItem({kFileMenu, 0});
}

std::string FileMenu::NameAt(int item) {
  const int number = skipped_ + kTopRow - item + 1;
  if (item > kTopRow || item < kBottomRow || number > count_) return {};
  return CutAtBlank(frame_.kernel.GetItem(number).value_or(SortItem{}).text);
}

}  // namespace etchwork::library
