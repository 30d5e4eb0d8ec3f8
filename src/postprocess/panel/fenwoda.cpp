/*
 * Runs the panel program, in which the artworks share one sheet and are set out in rows or moved
 * singly by the user. SheetEditor holds the job and serves the picks common to such programs; the
 * other picks are dispatched through the command table here. New spacing values are tried on a
 * copy of the job, which replaces the current one only when a plan can be made from it. Every
 * arrangement goes through the same check and plan before an artwork is moved.
 */
#include "postprocess/panel/fenwoda.h"

#include "modules/command_table.h"
#include "postprocess/artworks/program_options.h"
#include "postprocess/panel/airgap_dialog.h"
#include "postprocess/panel/artwork_dragging.h"
#include "postprocess/panel/multiplace.h"
#include "postprocess/panel/sheet_reports.h"

namespace etchwork::postprocess {
namespace {

constexpr ProgramOptions kOptions = ArtworkProgramOptions("FENWODA");

constexpr int kPanelMenu = 0;
constexpr int kSpacingMenu = 4;
constexpr int kInformationMenu = 9;
constexpr int kPlotModeMenu = 19;
constexpr int kAddLayerMenu = 101;

constexpr MenuItem kGapXField{kSpacingMenu, 7};
constexpr MenuItem kGapYField{kSpacingMenu, 5};
constexpr MenuItem kColumnsField{kSpacingMenu, 3};

void ShowSpacing(SheetEditor& editor) {
  ShowInches(editor.kernel, kGapXField, editor.job().gap.x);
  ShowInches(editor.kernel, kGapYField, editor.job().gap.y);
  ShowCount(editor.kernel, kColumnsField, editor.job().columns);
}

// Nothing, after a message, when the artworks cannot be arranged as that job says.
std::optional<Multiplace> CheckMultiplace(SheetEditor& editor, const JobParameters& job) {
  if (!editor.CheckArtworkSize(job)) return std::nullopt;
  if (job.columns < 1) {
    editor.frame.dialogue.BeepMessage("Wrong number of columns");
    return std::nullopt;
  }

  const auto count = static_cast<int>(ReadArtworks(editor.kernel).size());
  Multiplace plan = PlanMultiplace(job, editor.sizes(), count);
  // A plan that overflows the sheet is still returned, since its surplus artworks have a parking
  // place; only places out of range are refused.
  if (plan.in_range) return plan;
  AlertOutOfRange(editor.frame);
  return std::nullopt;
}

// Zero columns means that no number has been given yet, which gets a request instead of the error
// of CheckMultiplace.
void MultiplaceArtworks(SheetEditor& editor) {
  if (editor.job().columns == 0) {
    return editor.frame.dialogue.ShowMessage("Define number of columns");
  }
  const auto plan = CheckMultiplace(editor, editor.job());
  if (!plan) return;

  // The plan has one place for each artwork in the order of ReadArtworks, so the two can be walked
  // side by side as long as no artwork is created or deleted in between.
  auto place = plan->places.begin();
  for (const ArtworkDefinition& artwork : ReadArtworks(editor.kernel)) {
    MoveArtwork(editor.kernel, artwork.component, place->on_page, place->position);
    ++place;
  }
  editor.RedrawAndSay(plan->overflow ? "Plotter area too small" : "Multiplace completed O.K");
}

void ChangeSpacing(SheetEditor& editor, const Event& event) {
  const MenuItem field = event.Picked();
  const auto typed =
      field == kColumnsField ? AskValue(editor.frame, field) : AskInches(editor.frame, field);
  if (!typed) return;

  // The change is tried on a copy, so a refused value leaves the job, the menu and the artworks
  // alone. The check covers the whole job: while the number of columns is 0, offsets and gaps are
  // refused too, so the columns have to be given first.
  JobParameters wanted = editor.job();
  if (field.item == kOffsetXItem) wanted.main_offset.x = *typed;
  if (field.item == kOffsetYItem) wanted.main_offset.y = *typed;
  if (field == kGapXField) wanted.gap.x = *typed;
  if (field == kGapYField) wanted.gap.y = *typed;
  if (field == kColumnsField) wanted.columns = Round(*typed);
  if (!CheckMultiplace(editor, wanted)) return;

  editor.TakeJob(wanted);
  ShowSpacing(editor);
  MultiplaceArtworks(editor);
}

void ChangePlotterSize(SheetEditor& editor) {
  if (editor.ChangePlotterSize()) MultiplaceArtworks(editor);
}

// The new artwork goes straight into a drag, which gives it its place.
void PlaceArtwork(SheetEditor& editor, const Event& event) {
  const auto artwork = CreateArtwork(editor.kernel, LayerOf(event.value));
  if (!artwork) return editor.frame.dialogue.AlertNoMoreItems();
  DragArtwork(editor, *artwork);
}

void Delete(SheetEditor& editor, const ArtworkDefinition& artwork) {
  DeleteArtwork(editor.kernel, artwork.component);
  editor.view.Redraw();
}

void MakeStandard(SheetEditor& editor, const ArtworkDefinition& artwork) {
  SetAirgapMode(editor.kernel, artwork.component, false);
  editor.view.Redraw();
}

// There is no redraw of the view here: DefineAirgapPlot redraws the screen itself, and redrawing
// the view would wipe out the reason for a refusal.
void MakeAirgap(SheetEditor& editor, const ArtworkDefinition& artwork) {
  DefineAirgapPlot(editor.frame, artwork);
}

void Diagnose(SheetEditor& editor, const ArtworkDefinition& artwork) {
  CheckArtworkApertures(editor.frame, artwork);
}

// The action is a template argument, so each instance is a plain function that fits the command
// table. A pick that hits no artwork does nothing.
template <void (*Action)(SheetEditor&, const ArtworkDefinition&)>
void OnPicked(SheetEditor& editor, Point cursor) {
  if (const auto artwork = PickArtwork(editor.kernel, cursor)) Action(editor, *artwork);
}

// Return, scale, contents and step-and-repeat picks do not arrive here, because WaitForCommand
// serves them itself.
constexpr Command<SheetEditor> kCommands[] = {
    {{kAddLayerMenu, kAnyItem}, PlaceArtwork},
    {{kPanelMenu, 16}, MultiplaceArtworks},
    {{kPanelMenu, 15}, OnPicked<Delete>},
    {{kPanelMenu, 14}, OnPicked<DragArtwork>},
    {{kPanelMenu, 13}, OnPicked<SwapArtwork>},
    {{kPlotModeMenu, 12}, OnPicked<MakeStandard>},
    {{kPlotModeMenu, 10}, OnPicked<MakeAirgap>},
    {{kInformationMenu, 7}, OnPicked<Diagnose>},
    {{kInformationMenu, 12}, ShowLayoutInformation},
    {{kInformationMenu, 10}, ShowArtworkOffsets},
    {{kSpacingMenu, kAnyItem}, ChangeSpacing},
    {{kPanelMenu, kSheetSizeItem}, ChangePlotterSize},
};

}  // namespace

void RunFenwoda(Machine& machine) {
  Frame frame(machine, kOptions);
  SheetEditor editor(frame, {.main = kPanelMenu, .offset = kSpacingMenu});
  // The editor has shown the main offset already, but not the gaps and the columns, which only
  // this program uses.
  ShowSpacing(editor);
  for (;;) Dispatch(kCommands, editor, editor.WaitForCommand());
}

}  // namespace etchwork::postprocess
