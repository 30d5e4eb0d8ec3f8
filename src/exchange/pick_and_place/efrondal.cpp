/*
 * Lets the user choose units and columns from menus and writes the pick-and-place file on request.
 * Serve reads the stored options, builds the menus from them and then passes events to the command
 * table for as long as the program runs. ExportFrame holds the units and PickExport the columns;
 * both go back to the option file when the user exits. Saving gathers and sorts the parts anew
 * each time, so the file follows the board as it is then.
 */
#include "exchange/pick_and_place/efrondal.h"

#include "exchange/export_frame.h"
#include "exchange/pick_and_place/pick_file.h"
#include "modules/board_name.h"
#include "modules/command_table.h"
#include "modules/menu_items.h"
#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

constexpr int kMainMenu = 50;
constexpr int kColumnMenu = 51;
constexpr int kUnitMenu = 52;
constexpr std::string_view kCaller = "BRELVAN";

constexpr ProgramOptions kProgram = {
    .name = "EFRONDAL",
    .traps = {.keys = kAllFunctionKeys},
    .dialogue = {.question_menu = 7},
    .reports_place_first = true,
};

// Sizes and coordinates share a menu, so one pick sets both units. That is why a single flag for
// millimetres is enough in the stored options.
constexpr ExportOptions kExport = {
    .main_menu = kMainMenu,
    .view_menu = 1,
    .size_unit_menu = kUnitMenu,
    .coordinate_unit_menu = kUnitMenu,
    .origin_menu = 53,
    .extension = ".P&P",
};

// What the commands work on: the shared menus with their units, and the columns that are switched
// on.
struct PickExport {
  ExportFrame exporter;
  PickColumns columns;
};

void WritePickPlace(PickExport& pick);
void ToggleColumn(PickExport& pick, const Event& event);
void ReturnToCaller(PickExport& pick);

// The column menu needs one entry for all its items, as ToggleColumn finds the column itself. The
// directory, file name and units are absent because WaitForCommand serves them.
constexpr Command<PickExport> kCommands[] = {
    {{kMainMenu, kSaveItem}, WritePickPlace},
    {{kColumnMenu, kAnyItem}, ToggleColumn},
    {{kMainMenu, kExitItem}, ReturnToCaller},
};

// From the top of the menu down, each over its label.
constexpr MenuItem ColumnItem(int column) { return {kColumnMenu, 18 - 2 * column}; }

void ShowColumns(PickExport& pick) {
  // Column 0 has item 18 and column 7 has item 4; YES or NO goes into the text below each.
  for (int column = 0; column < kPickColumnCount; ++column) {
    PrefixItemText(pick.exporter.kernel, ColumnItem(column).Below(), 0,
                   pick.columns[column] ? "   YES" : "   NO");
  }
}

void ToggleColumn(PickExport& pick, const Event& event) {
  for (int column = 0; column < kPickColumnCount; ++column) {
    // The entry in the table lets any item of this menu through, so one that belongs to no column
    // changes nothing.
    if (event.Is(ColumnItem(column))) pick.columns[column] = !pick.columns[column];
  }
  ShowColumns(pick);
}

std::vector<ListedPart> SortedParts(Frame& frame) {
  frame.dialogue.ShowMessage("Component Device Sort");
  std::vector<ListedPart> parts = ListParts(frame.kernel);
  // There is no blank after "Sorting" because NumberText puts one in the place of the sign.
  frame.dialogue.ShowMessage("Sorting" + NumberText(static_cast<int>(parts.size())) +
                             " components");
  SortComponentsByDevice(parts);
  frame.dialogue.ShowMessage("Sorting completed");
  return parts;
}

void WritePickPlace(PickExport& pick) {
  ExportFrame& exporter = pick.exporter;
  // WritePickFile reads the outline without a test, so nothing may be written before this check.
  if (!exporter.RequireBoard()) return;
  const std::vector<ListedPart> parts = SortedParts(exporter.frame);
  auto file = exporter.OpenExportFile();
  // OpenExportFile has already told the user of an error, so there is nothing to add.
  if (!file) return;

  // The units are a temporary that lives until this call ends, which is long enough for the writer
  // that refers to them.
  WritePickFile(exporter.kernel, parts, pick.columns, exporter.units(), *file);
  exporter.FinishExport(*file, "Generic P&P Output Terminated O.K.");
}

void ReturnToCaller(PickExport& pick) {
  const ExportUnits units = pick.exporter.units();
  // The options must be stored before ChainProgram, which does not return. The coordinate flag
  // stands for both units.
  WritePickOptions(pick.exporter.frame, {units.coordinates_in_mm, units.relative, pick.columns});
  pick.exporter.frame.ChainProgram(kCaller);
}

[[noreturn]] void Serve(Frame& frame) {
  // This comes before ExportFrame is built, so that without a board the program leaves before
  // entering graphics.
  if (!ReadBoardName(frame.kernel).outline) {
    frame.dialogue.BeepMessage("BOARD UNDEFINED");
    frame.ChainProgram(kCaller);
  }

  const PickOptions options = ReadPickOptions(frame);
  const ExportUnits units = {.sizes_in_mm = options.in_mm,
                             .coordinates_in_mm = options.in_mm,
                             .relative = options.relative};
  PickExport pick{ExportFrame(frame, kExport, units), options.columns};
  ShowColumns(pick);
  // The loop has no exit of its own: the program ends when a command, or F10 during a save, chains
  // to a program.
  for (;;) Dispatch(kCommands, pick, pick.exporter.WaitForCommand());
}

}  // namespace
}  // namespace etchwork::exchange

namespace etchwork {

void RunEfrondal(Machine& machine) {
  Frame frame(machine, exchange::kProgram);
  exchange::Serve(frame);
}

}  // namespace etchwork
