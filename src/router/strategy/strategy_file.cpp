/*
 * Keeps the path and name of the current strategy file, shows them in the strategy menu, and moves
 * a whole strategy between memory and that file. Both pieces are checked when typed, since they
 * are later joined as they stand. Failures end in a message or a beep and leave the caller's
 * strategy as it was.
 */
#include "router/strategy/strategy_file.h"

#include <vector>

#include "platform/text.h"

namespace etchwork::router {
namespace {

constexpr int kLongestPath = 40;
constexpr MenuItem kPathCell{kStrategyMenu, 3};
constexpr MenuItem kNameCell{kStrategyMenu, 5};

}  // namespace

StrategyFile::StrategyFile(Console& console, FileSystem& files)
    : console_(console),
      files_(files),
      path_(console.kernel().GetSystemString(SystemString::kDataDirectory)) {
  ShowInMenu();
}

void StrategyFile::AskPath() {
  console_.BeepClick();
  const std::string answer =
      FirstCharacters(console_.PromptLine("Path of strategy file -> "), kLongestPath);
  if (answer.empty()) return;

  const PathPieces pieces = SplitPath(answer);
  // FullPath puts the name straight after the path, so an answer that ends in a name, as it would
  // without its closing separator, is refused.
  if (!pieces.name.empty() || !pieces.extension.empty()) return console_.BeepError();

  path_ = answer;
  ShowInMenu();
  console_.BeepDone();
}

void StrategyFile::AskName() {
  console_.BeepClick();
  const std::string answer =
      FirstCharacters(console_.PromptLine("Name of strategy file -> "), kNameLength);
  if (answer.empty()) return;

  // Only the name piece is kept, since FullPath adds the path and the extension itself.
  const std::string name = SplitPath(answer).name;
  if (name.empty()) return console_.BeepError();

  name_ = name;
  ShowInMenu();
  console_.BeepDone();
}

void StrategyFile::Write(const Strategy& strategy) {
  console_.ShowMessage("Writing a strategy file ...");
  const Result<void> written = files_.ReplaceFile(FullPath(), PackStrategy(strategy));
  if (!written) {
    return console_.Complain(written.error() == Error::kDiskFull
                                 ? "Strategy : Insufficient space on disk ... (HIT)"
                                 : "Strategy : Can't open strategy file to write ... (HIT)");
  }
  console_.ClearMessage();
  console_.BeepDone();
}

void StrategyFile::Read(Strategy& strategy) {
  const std::optional<std::string> chosen = ChooseStrategyFile();
  if (!chosen) return;

  console_.ShowMessage("Reading a strategy file ...");
  // Set before opening, as FullPath is built from it; it stays the current name even when the
  // reading fails.
  name_ = *chosen;
  ShowInMenu();
  Result<File> file = files_.OpenRead(FullPath());
  if (!file) return console_.Complain("Strategy : Strategy file not found ... (HIT)");

  const std::optional<Strategy> read = UnpackStrategy(file->Read(kStrategyBytes).value_or(""));
  if (!read) return console_.Complain("Strategy : Error reading of strategy file ... (HIT)");

  strategy = *read;
  console_.ClearMessage();
  console_.BeepDone();
}

std::optional<std::string> StrategyFile::ChooseStrategyFile() {
  NameList list(console_.kernel(), console_.screen());
  // Tried while the menu is still up, so a failure needs no return to graphics.
  if (!list.LoadSortModule()) {
    console_.Complain("Strategy : File KOVAL.BIN not found");
    return {};
  }

  std::vector<SortItem> items;
  for (const std::string& name : console_.kernel().FindFiles(path_ + "*.RTS")) {
    items.push_back({name});
  }

  console_.LeaveGraphics();
  list.Open("Strategy files", items, {kWhite, kCyan});
  const std::optional<SortItem> chosen = list.ChooseOne();
  // Comes before the test, so the menu returns even when nothing was chosen.
  console_.ReturnToGraphics(kStrategyMenu);
  if (!chosen) return {};
  return CutAtBlank(chosen->text);
}

std::string StrategyFile::FullPath() const { return path_ + name_ + ".RTS"; }

void StrategyFile::ShowInMenu() {
  console_.kernel().SetCaption(kPathCell, path_);
  console_.kernel().SetCaption(kNameCell, name_);
}

}  // namespace etchwork::router
