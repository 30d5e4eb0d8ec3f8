/*
 * Runs the menus that the export programs share and holds the user's choice of units. The
 * constructor fills the menus, then WaitForCommand serves settings by itself and hands any other
 * event to the program. A program that saves calls RequireBoard and OpenExportFile first, writes
 * its records, and ends with FinishExport. The directory and the file name have no member of their
 * own: they are read back from the texts of the main menu when they are needed.
 */
#include "exchange/export_frame.h"

#include <utility>

#include "modules/board_name.h"
#include "modules/command_wait.h"
#include "modules/directories.h"
#include "modules/menu_items.h"

namespace etchwork::exchange {
namespace {

constexpr int kFileNameItem = 15;
constexpr int kDirectoryItem = 13;
constexpr int kLeaveViewItem = 1;

// The two choices of a unit menu.
constexpr int kInchOrAbsoluteItem = 10;
constexpr int kMmOrRelativeItem = 8;

constexpr CommandWait kWait = {.start = WaitStart::kInputOnly,
                               .empty_event = EmptyEvent::kAcknowledged,
                               .drops_key = true,
                               .tone = kKeyClick};

void ShowChoice(Kernel& kernel, int menu, bool mm_or_relative) {
  kernel.SelectMenuItem({menu, mm_or_relative ? kMmOrRelativeItem : kInchOrAbsoluteItem});
}

}  // namespace

ExportFrame::ExportFrame(Frame& program, const ExportOptions& options, const ExportUnits& units)
    : frame(program), kernel(program.kernel), options_(options), units_(units) {
  // The menu texts and choices are set before the main menu is repainted, so the first picture
  // already has them.
  frame.EnterGraphics();
  ShowDirectory();
  ShowFileName(ReadBoardName(kernel).name);
  ShowUnits();

  kernel.JumpToMenu(options_.main_menu);
  kernel.RepaintMenu();
  kernel.SelectMenuItem(MainItem(0));
  frame.dialogue.ClearMessage();
}

Event ExportFrame::WaitForCommand() {
  for (;;) {
    const Event event = AwaitCommand(frame, kWait, [this] { return kernel.PollEvent(); });
    // A served setting goes round the loop again, so the caller's command table needs no entries
    // for settings.
    if (!ServeSetting(event)) return event;
  }
}

ExportUnits ExportFrame::units() const {
  // The origin goes into a copy at each call, so an outline that has changed is picked up. Without
  // an outline the copy keeps the origin given at construction.
  ExportUnits units = units_;
  if (const auto outline = ReadBoardName(kernel).outline) units.origin = outline->box.least;
  return units;
}

std::string ExportFrame::directory() const {
  return FetchMenuItemWord(kernel, MainItem(kDirectoryItem));
}

bool ExportFrame::RequireBoard() {
  if (ReadBoardName(kernel).outline) return true;
  frame.dialogue.BeepMessage("Board Undefined");
  kernel.SelectMenuItem(MainItem(0));
  return false;
}

std::optional<ExportFile> ExportFrame::OpenExportFile() {
  // ShowFileName put the name in this text. The three parts are joined with nothing between them,
  // so the directory has to bring its own separator and the extension its dot, as in ".P&P".
  const std::string name = ReadItemText(kernel, MainItem(kFileNameItem).Below());
  const std::string path = directory() + name + std::string(options_.extension);
  // The question comes before Create, so that a refusal leaves an existing file as it was.
  if (!MayWrite(path)) return std::nullopt;

  Result<File> file = frame.files.Create(path);
  if (!file) {
    ShowDiskError(frame.dialogue, file.error());
    return std::nullopt;
  }
  return ExportFile(frame, *std::move(file), options_.form);
}

void ExportFrame::FinishExport(ExportFile& file, std::string_view message) {
  // After a failure the message is left out, since Check has already shown the disk error.
  if (file.Close()) frame.dialogue.ShowMessage(message);
  frame.dialogue.ShowStatusNote("");
  kernel.SelectMenuItem(MainItem(0));
}

bool ExportFrame::ServeSetting(const Event& event) {
  if (event.Is(MainItem(kFileNameItem))) {
    const std::string label = kernel.GetCaption(event.Picked());
    ShowFileName(AskFileName(frame, label));
  } else if (event.Is(MainItem(kDirectoryItem))) {
    const std::string label = kernel.GetCaption(event.Picked());
    // A directory that is turned down still counts as served: the menu just keeps its old text,
    // and the event does not reach the program.
    if (ProbeDirectory(frame, label, SystemString::kDataDirectory)) ShowDirectory();
  } else if (ChooseUnit(event) || event.Is({options_.view_menu, kLeaveViewItem})) {
    kernel.CloseMenu();
  } else {
    return false;
  }
  return true;
}

bool ExportFrame::ChooseUnit(const Event& event) {
  // These are separate tests, not a chain, because sizes and coordinates may share one menu; a
  // pick there must then set both flags. An origin menu that is not set compares unequal to every
  // menu number.
  const bool for_sizes = event.menu == options_.size_unit_menu;
  const bool for_coordinates = event.menu == options_.coordinate_unit_menu;
  const bool for_origin = event.menu == options_.origin_menu;

  // Zero means inches here, and absolute in the origin menu; any other value means the second
  // choice.
  if (for_sizes) units_.sizes_in_mm = event.value != 0;
  if (for_coordinates) units_.coordinates_in_mm = event.value != 0;
  if (for_origin) units_.relative = event.value != 0;
  return for_sizes || for_coordinates || for_origin;
}

void ExportFrame::ShowUnits() {
  ShowChoice(kernel, options_.size_unit_menu, units_.sizes_in_mm);
  ShowChoice(kernel, options_.coordinate_unit_menu, units_.coordinates_in_mm);
  // A program without an origin menu keeps the relative flag it was constructed with.
  if (options_.origin_menu) ShowChoice(kernel, *options_.origin_menu, units_.relative);
}

void ExportFrame::ShowDirectory() {
  const MenuItem item = MainItem(kDirectoryItem);
  ShowDirectoryMenus(kernel, {{item, SystemString::kDataDirectory}});
  PrefixItemText(kernel, item.Below(), 0, directory());
}

void ExportFrame::ShowFileName(std::string_view name) {
  PrefixItemText(kernel, MainItem(kFileNameItem).Below(), 0, name);
}

bool ExportFrame::MayWrite(const std::string& path) {
  // Opening for reading serves only to learn whether the file exists. Just one error, file not
  // found, means that the path is free; any other is shown and counts as a refusal.
  const Result<File> existing = frame.files.OpenRead(path);
  if (existing) {
    return frame.dialogue.AskYesNoMenu("Overwite " + path + "?",
                                       {.return_menu = options_.main_menu});
  }
  if (existing.error() == Error::kFileNotFound) return true;
  ShowDiskError(frame.dialogue, existing.error());
  return false;
}

}  // namespace etchwork::exchange
