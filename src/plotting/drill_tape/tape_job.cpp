/*
 * Holds the settings of a tape and keeps the menus, the kernel's job and the sheet view in step
 * with them. The constructor loads the menus, shows the settings and builds the layout. Most plain
 * choices then pass from an event through kSettingMenus to SetField, which checks the parameters
 * and shows them again. Changes to step and repeat also rebuild the layout, because the view draws
 * the board's copies.
 */
#include "plotting/drill_tape/tape_job.h"

#include "modules/board_name.h"
#include "modules/menu_items.h"
#include "platform/number_text.h"
#include "plotting/drill/tape_texts.h"
#include "plotting/drill_tape/tape_codes.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/output_menu.h"
#include "postprocess/frame/sheet_layout.h"

namespace etchwork::plotting {
namespace {

struct SettingMenu {
  int menu;
  DrillField field;
  std::array<int, 8> items;  // The choices; the rest is 0.
};

// Ties each menu to the one field it sets. The items are only places in the menu; the value each
// stands for is read from its menu cell, so this table does not repeat it.
constexpr SettingMenu kSettingMenus[] = {
    {kTapeOutputMenu, kChannelField, {5, 10, 18, 7}},
    {2, kPunchSpeedField, {11, 10, 9, 8, 7, 6, 5, 4}},
    {kFormatMenu, kZeroOmissionField, {9, 11}},
    {4, kCodeSetField, {13, 11, 9}},
    {5, kOptimisationField, {8, 10}},
    {6, kSortKindField, {9, 5}},
    {7, kSortAxisField, {9, 11}},
    {8, kUnitsField, {13, 11}},
    {10, kMagazineField, {15, 14, 13, 12, 11, 10, 9}},
    {12, kComponentHolesField, {7, 9}},
    {13, kMarkedViaHolesField, {7, 9}},
    {14, kViaHolesField, {7, 9}},
    {23, kReportDecimalsField, {10, 8, 6}},
    {kReportUnitMenu, kReportUnitField, {11, 13}},
};

void MarkChoice(Kernel& kernel, const SettingMenu& setting, int value) {
  for (const int item : setting.items) {
    // Unused places in the row are 0 and must be passed over, as they name no choice.
    if (item != 0 && kernel.GetMenuCell({setting.menu, item}).value == value) {
      kernel.SelectMenuItem({setting.menu, item});
    }
  }
}

// An impossible value changes nothing but for a beep.
void SetField(TapeJob& job, DrillField field, int value) {
  // The change is made in a copy of all the fields and checked as a whole, so a refused value
  // leaves the parameters untouched. The menus are shown again either way and so mark the value
  // that holds.
  DrillFields fields = ToFields(job.parameters);
  fields[field] = value;
  if (const auto changed = FromFields(fields)) {
    job.parameters = *changed;
  } else {
    job.frame.speaker.Beep();
  }
  job.ShowSettings();
}

void ShowLayout(TapeJob& job) {
  postprocess::ShowSheetLayout(job.kernel, job.artwork_job.steps.BlockSize(job.BoardSize()));
}

}  // namespace

TapeJob::TapeJob(Frame& frame)
    : frame(frame),
      kernel(frame.kernel),
      board(RequireBoard(frame, "BRELVAN")),
      parameters(ReadDrillParameters(frame)),
      artwork_job(RequireJob(frame)),
      view(frame, {.menu = kDrillViewMenu, .redraw = [this] { ShowLayout(*this); }}) {
  frame.LoadMenuFiles("UMBRAXI");
  postprocess::OfferOutputDefaults(kernel, kTapeDirectoryField, kTapeNameField,
                                   GetFirstPageName(kernel));
  ShowSettings();

  postprocess::ShowOnlyLayers(kernel, {Layer::kComponentPrint, Layer::kComponent, Layer::kSolder});
  kernel.SelectPage(kArtworkPage);
  // The layout must be built before the view is reset, since the layout is what the view's redraw
  // shows.
  BuildLayout();
  postprocess::ResetView(view, postprocess::kSheetZoom);
  kernel.JumpToMenu(kTapeMenu);
}

void TapeJob::ShowSettings() {
  const DrillFields fields = ToFields(parameters);
  for (const SettingMenu& setting : kSettingMenus)
    MarkChoice(kernel, setting, fields[setting.field]);
  kernel.SetCaption(kFormatField.Below(), FormatText(parameters.numbers));
  postprocess::ShowStepAndRepeat(kernel, kTapeStepMenus, artwork_job.steps);
  MarkPatches(kernel, patches);
}

void TapeJob::BuildLayout() {
  if (!postprocess::BuildSheetLayout(frame, {.drawing = BoardSize(), .steps = artwork_job.steps})) {
    GiveUp(frame, "Memory not awailable", "BRELVAN");
  }
}

postprocess::PlotFileName TapeJob::FileName() const {
  return {FetchMenuItemWord(kernel, kTapeDirectoryField),
          ReadItemText(kernel, kTapeNameField.Below()), ".NCD"};
}

void ChooseTapeSetting(TapeJob& job, const Event& event) {
  for (const SettingMenu& setting : kSettingMenus) {
    // A menu without a row in the table changes nothing.
    if (setting.menu == event.menu) SetField(job, setting.field, event.value);
  }
}

void ChooseSingleTool(TapeJob& job, const Event& event) {
  if (event.value == 1) SetField(job, kMagazineField, 1);
}

void ChooseReportUnit(TapeJob& job, const Event& event) {
  // Replaces the whole report format, not just its unit, and does not go through the check in
  // SetField.
  job.parameters.report = ReportFormat::For(event.value == 1);
  job.ShowSettings();
}

void ChangeTapeDirectory(TapeJob& job) {
  postprocess::ChangeDirectory(job.frame, kTapeDirectoryField);
}

void ChangeTapeName(TapeJob& job) {
  const auto name =
      postprocess::AskOutputName(job.frame, "NC  disk file name - ", postprocess::kPrefixLength);
  // The name goes into the item below the field, which is where FileName reads it.
  if (name) job.kernel.SetCaption(kTapeNameField.Below(), *name);
}

void ChangeNumberFormat(TapeJob& job) {
  const std::string typed =
      job.frame.dialogue.PromptLine(job.kernel.GetCaption(kFormatField) + " - ").text;
  if (typed.empty()) return;

  const std::size_t point = typed.find('.');
  // A point must be there with something after it: "24" and "2." only beep.
  if (point == std::string::npos || point + 1 == typed.size()) return job.frame.speaker.Beep();
  // "2.4" gives 2 and 4. They are set one after the other, and each is checked together with the
  // fields as they stand at that moment.
  SetField(job, kIntegerDigitsField, Truncate(TextValue(typed.substr(0, point))));
  SetField(job, kDecimalDigitsField, Truncate(TextValue(typed.substr(point + 1))));
}

void ChangeTapeSteps(TapeJob& job, const Event& event) {
  const auto wanted =
      postprocess::AskStepAndRepeat(job.frame, kTapeStepMenus, event, job.artwork_job.steps);
  if (!wanted) return;

  // The mode must always be free to change: only while it is on can its values be put right.
  const bool is_typed = event.menu != kTapeStepMenus.mode;
  if (is_typed && !postprocess::CheckBlockSize(job.frame, *wanted, job.BoardSize())) return;

  // The steps are stored first because the settings, the layout and the redraw all read them from
  // the job. The redraw comes last, when the new layout is there to be shown.
  job.artwork_job.steps = *wanted;
  postprocess::WriteJobParameters(job.kernel, job.artwork_job);
  job.ShowSettings();
  job.BuildLayout();
  job.view.Redraw();
}

void EditTapeText(TapeJob& job, const Event& event) {
  Dialogue& dialogue = job.frame.dialogue;
  const SlotId slot = event.Is(kTapeTitleItem) ? kTapeTitleSlot : PatchTextSlot(event.value);
  // The present text stays in view as a note while the new one is typed.
  dialogue.ShowStatusNote(ReadTapeText(job.kernel, slot));
  const Answer answer = dialogue.PromptLine(job.kernel.GetCaption(event.Picked()) + "-");
  dialogue.ShowStatusNote("");

  // A leading space deletes the text, whatever follows it, and an empty answer keeps it. A text
  // entered here therefore cannot begin with a space.
  if (answer.First() == ' ') {
    job.kernel.DeleteSlot(slot);
  } else if (!answer.empty()) {
    WriteTapeText(job.kernel, slot, answer.text);
  }
}

}  // namespace etchwork::plotting
