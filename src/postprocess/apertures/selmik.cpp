/*
 * Runs the aperture program from taking over to handing back. RunSelmik finds out who called, gets
 * an aperture table, and then either opens only the table editor or takes the census and serves
 * the menu until "Return". The table itself lives in the kernel, while a single Design carries its
 * name, the airgap and the usage from one menu entry to the next. Entries that change what the
 * plots depend on also write the table's slot.
 */
#include "postprocess/apertures/selmik.h"

#include <algorithm>

#include "modules/hand_over.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "postprocess/apertures/pad_screens.h"
#include "postprocess/apertures/statistics.h"
#include "postprocess/apertures/table_editor.h"
#include "postprocess/apertures/table_printout.h"
#include "postprocess/frame/aperture_sheet.h"
#include "postprocess/frame/inches.h"
#include "postprocess/frame/size_text.h"
#include "postprocess/frame/table_choice.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = {.name = "SELMIK"};

// Declared ahead because the menu below takes their addresses.
void CheckDatabase(Design& design);
void SelectTable(Design& design);
void UpdateTable(Design& design);
void DefineAirgap(Design& design);

// One line of the menu. The row decides both where the entry stands and whether it is shown at
// all.
struct MenuEntry {
  int id;
  int row;
  std::string_view label;
  void (*run)(Design&);
};

// The numbers have to be unique and differ from kReturnField, since ServeMenu finds the entry by
// number alone.
constexpr MenuEntry kMenu[] = {
    {1, 5, "Database check against selected Aperture Table file", CheckDatabase},
    {2, 6, "Hole diameters", ShowHoleDiameters},
    {3, 8, "Via holes specification", ShowViaPads},
    {4, 10, "Select new Aperture Table file", SelectTable},
    {5, 11, "Update selected Aperture Table file", UpdateTable},
    {6, 13, "Define airgap value", DefineAirgap},
    {7, 15, "Board statistics", ShowBoardStatistics},
    {8, 16, "Trace segments spread on layers", ShowTraceSpread},
    {9, 17, "Conductor segments spread on layers", ShowConductorSpread},
    {10, 18, "Groundplane segments spread on layers", ShowGroundplaneSpread},
};

constexpr int kReturnField = 100;
constexpr int kMenuColumn = 20;

// The entries stand above "Return". From the board editor it takes the place of the statistics.
constexpr int kReturnRow = 20;
constexpr int kReturnRowWithoutStatistics = 15;

constexpr int kFooterRow = 22;
constexpr TextPosition kAirgapPromptPlace{23, 1};

void ShowWaitLine(Design& design) {
  design.screen.PrintAt({24, kMenuColumn}, " WAIT - processing diagnostics ", kBannerColours);
}

void ReportUnreadTable(Design& design, const std::string& name, Error error) {
  constexpr int kRow = 12;
  constexpr int kReadingStep = 1;

  TextScreen& screen = design.screen;
  const std::string file = name + std::string(kApertureTableExtension);
  design.frame.fields.ClearScreen();
  if (error == Error::kFileNotFound) {
    screen.PrintAt({kRow, 1}, "Aperture Table File: ");
    PrintIn(screen, kBannerColours, " " + file + " ");
    screen.PrintLine(" not found");
  } else {
    screen.PrintAt({kRow, 1}, "Error: ");
    PrintIn(screen, kBannerColours,
            NumberText(ErrorNumber(error)) + " /" + NumberText(kReadingStep) + " ");
    screen.PrintLine(" reading file: " + file);
  }
  screen.PrintLine("Strike any key to continue");
  // Holds the message on the screen, as the screen that follows would clear it or print over it.
  design.frame.keyboard.ReadKeyBlocking();
}

bool LoadTable(Design& design, const std::string& name) {
  const auto loaded = UseApertureTable(design.frame, name);
  if (!loaded) {
    ReportUnreadTable(design, name, loaded.error());
    return false;
  }
  // Set only after a successful load, so a failed attempt leaves the former name on the screens.
  design.table_name = name;
  return true;
}

// Asks until a table could be read; false when the user gives up.
bool ChooseTable(Design& design) {
  // A table that can't be read leads back to the selection, after its message.
  while (const auto name = SelectTableFile(design.frame, kCurrentTableTitle)) {
    if (LoadTable(design, *name)) return true;
  }
  return false;
}

void StartWithTable(Design& design) {
  const auto selected = ReadApertureSelection(design.kernel, design.frame.files);
  if (selected && design.IsForPlots()) {
    design.table_name = *selected;  // The plots use the kernel's table, unsaved changes included.
    return;
  }
  // Reached without a selection, or when the caller is not the plot program. A selected file that
  // fails to load falls through to the user's choice.
  if (selected && LoadTable(design, *selected)) return;
  // When the user gives up, the kernel gets an empty table and the name stays "undefined", so the
  // other screens still have a table to work on.
  if (!ChooseTable(design)) SetApertureTable(design.kernel, {});
}

void CheckDatabase(Design& design) {
  constexpr std::string_view kTitle = "Database check against Aperture Table file: ";
  design.ShowTableHeading(kTitle);
  // Keeps a reference to the design, so it prints the usage and the table as they are when it is
  // called.
  const auto print = [&] { PrintApertureTable(design, kTitle, PrintedSizes::kUsed); };
  ShowDatabaseCheck(design.frame, {design.usage, design.airgap, print});
}

void SelectTable(Design& design) {
  // The slot is written only if a new table was really loaded. The usage needs no new calculation,
  // as it comes from the board; what changes is which sizes lack a D-code.
  if (ChooseTable(design) && design.IsForPlots()) design.WriteApertureTableSlot();
}

void UpdateTable(Design& design) {
  EditApertureTable(design);
  // Editing can add or remove D-codes, so the missing uses in the slot have to be worked out
  // again.
  if (design.IsForPlots()) design.WriteApertureTableSlot();
}

void DefineAirgap(Design& design) {
  const std::string question = design.units.inches ? "Airgap value (from 0 to .050\" ) - "
                                                   : "Airgap value (from 0 to 1.27 mm ) - ";
  // The beep is the loop's step, so it sounds only after an answer that could not be used. An
  // empty answer leaves the airgap as it was.
  for (;; design.frame.speaker.Beep()) {
    const Answer answer = AskOnScreen(design.frame, kAirgapPromptPlace, "Type in " + question);
    if (answer.empty()) return;
    // The limit is in mils, and its 50 are the .050 inch or 1.27 mm of the question.
    if (const auto airgap = TypedSize(design.units, answer, {.greatest = kLargestAirgap})) {
      ShowWaitLine(design);
      design.SetAirgap(*airgap);
      // Follows SetAirgap because the slot takes both the airgap and the usage from the design.
      // Unlike after a table change, it is written for every caller.
      return design.WriteApertureTableSlot();
    }
  }
}

void ShowMenu(Design& design) {
  constexpr int kHeadingRow = 3;
  constexpr int kAirgapColumn = 45;

  TextScreen& screen = design.screen;
  FieldDialogue& fields = design.frame.fields;
  ShowSuiteTitle(design.frame);
  screen.PrintAt({kHeadingRow, 1}, "                     LIST OF POSTPROCESSING PARAMETERS",
                 kTitleColours);

  const int return_row = design.caller == "LAYOUT" ? kReturnRowWithoutStatistics : kReturnRow;
  for (const MenuEntry& entry : kMenu) {
    // With "Return" on row 15, the entries on rows 15 to 18 are left out and the first six remain.
    if (entry.row < return_row)
      fields.ShowHotField(entry.id, entry.label, {entry.row, kMenuColumn});
  }
  fields.ShowHotField(kReturnField, "Return", {return_row, kMenuColumn});

  screen.PrintAt({kFooterRow, 1}, "Selected Aperture Table file: ");
  const int padding = kNameLength - static_cast<int>(design.table_name.size());
  PrintIn(screen, kNameColours, " " + design.table_name + Blanks(padding) + " ");
  screen.PrintAt({kFooterRow, kAirgapColumn}, "Defined Airgap: ");
  PrintIn(screen, kNameColours, InchAndMillimetreText(design.airgap, 5));
}

void ServeMenu(Design& design) {
  for (;;) {
    // Drawn anew each round, because most entries clear the screen, and a new table name or airgap
    // has to appear in the footer.
    ShowMenu(design);
    const int id = design.frame.fields.WaitHotField().id;
    if (id == kReturnField) return;
    // Relies on every field other than "Return" having come from kMenu; the result of the search
    // is not checked.
    std::ranges::find(kMenu, id, &MenuEntry::id)->run(design);
  }
}

}  // namespace

void RunSelmik(Machine& machine) {
  Frame frame(machine, kOptions);
  frame.LeaveGraphics();
  const auto caller = TakeReturnProgram(frame.kernel);
  Design design(frame, caller.value_or("JOVANTIK"));
  StartWithTable(design);
  ShowWaitLine(design);

  // These two cases edit a table without a board. The census stays empty, so SetAirgap also
  // replaces whatever usage the kernel's table held.
  if (!caller || *caller == "NUBRELIK") {
    design.name = FixedWidth("SETUP", kNameLength);
    design.SetAirgap(0);
    EditApertureTable(design);
  } else {
    design.census = MarkApertureUsage(frame.kernel);
    // Needs the census from the line above, since the usage for the stored airgap is derived from
    // it.
    design.SetAirgap(design.ReadAirgap());
    ServeMenu(design);
  }
  frame.fields.ClearHotFields();
  frame.ChainProgram(design.caller);
}

}  // namespace etchwork::postprocess
