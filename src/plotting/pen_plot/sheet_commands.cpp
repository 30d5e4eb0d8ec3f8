/*
 * Takes the user from the board to the sheet and carries out the changes made there. SetUpPlot
 * must come first, since it measures the drawing and saves the board's layer states, on which the
 * other commands rely. A change is put into the plotter's job, and PlaceDrawing then stores the
 * job, rebuilds the sheet's page from it and reports whether the drawing fits. The page is thus
 * always derived from the job, apart from a drag, which moves the existing frame until the button
 * ends it.
 */
#include "plotting/pen_plot/sheet_commands.h"

#include <algorithm>
#include <utility>

#include "platform/number_text.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/sheet_layout.h"

namespace etchwork::plotting::pen_plot {
namespace {

constexpr int kPickReach = 4;
// Must stay in ascending order, because FitViewToSheet takes the first step that is large enough.
constexpr int kZoomSteps[] = {1, 2, 5, 10, 20, 50, postprocess::kSheetZoom};

void AlertOutOfRange(PenPlotter& plotter) { plotter.frame.dialogue.BeepMessage("Out of Range !!"); }

Box SheetBox(const PenPlotter& plotter) {
  return postprocess::PlotterFrameBox(plotter.job.target.sheet);
}

Point FarCorner(const PenPlotter& plotter) {
  const PlotJob& job = plotter.job;
  return job.FrameCorner() + FrameSize(plotter.drawing.Size(), job.target.scale);
}

// Brings the job's page into line with the job.
bool RebuildSheet(PenPlotter& plotter) {
  // Stores first, so the job is kept even if there is no room for the frame.
  plotter.StoreSettings();
  postprocess::MakePlotterFrame(plotter.kernel, kPenPlotPage, plotter.job.target.sheet);
  return RebuildPlotFrame(plotter.frame, plotter.job, plotter.drawing.Size());
}

void PlaceDrawing(PenPlotter& plotter) {
  if (!RebuildSheet(plotter)) return;

  // A fitted drawing may overhang by the unit that its size was rounded by, times the scale.
  const int rounding = Round(plotter.job.target.scale);
  const Point overhang = FarCorner(plotter) - SheetBox(plotter).greatest;
  // Half a unit times the scale is tolerated, in whole units: none at scale 1, one at scale 3, two
  // at scale 4. Without this, a drawing scaled by FORMFIT could be reported as too large.
  const bool fits = overhang.x <= rounding / 2 && overhang.y <= rounding / 2;
  plotter.view.Redraw();
  plotter.frame.dialogue.ShowMessage(fits ? "Placed O.K" : "Plotter area too small");
}

void AskSheetSize(PenPlotter& plotter) {
  // A reference into the job, so the answer takes effect at once.
  Inches& sheet = plotter.job.target.sheet;
  plotter.sheet_dialog.ShowPaperFormats(postprocess::PlotKind::kPen);
  sheet = plotter.sheet_dialog.DefinePlotterSize(sheet);
}

void RefuseSetUp(PenPlotter& plotter) {
  plotter.ShowBoard();
  plotter.frame.dialogue.BeepMessage("Memory not awailable");
}

}  // namespace

void SetUpPlot(PenPlotter& plotter) {
  Kernel& kernel = plotter.kernel;
  const auto extents = plotter.Extents();
  if (!extents) return plotter.frame.dialogue.ShowMessage("Board undefined");

  plotter.drawing = *extents;
  // Saved before true widths are switched off below, so that LeaveSheet can bring them back. From
  // here on IsOnSheet is true.
  plotter.board_view = postprocess::SaveLayerStates(kernel, {kParamDisplayToggles.true_widths});
  kernel.SetParameter(kParamDisplayToggles.true_widths, 0);
  if (!postprocess::IsSheetDefined(plotter.job.target.sheet)) AskSheetSize(plotter);

  // Makes the job's page if the board has none; otherwise selecting it below would fail.
  WritePlotJob(kernel, plotter.job);
  if (!kernel.SelectPage(kPenPlotPage) || !RebuildSheet(plotter)) return RefuseSetUp(plotter);
  FitViewToSheet(plotter);
  kernel.JumpToMenu(kSheetMenu);
}

void FitViewToSheet(PenPlotter& plotter) {
  // Both corners of the frame are joined in, so a drawing that hangs over the sheet's edge is in
  // view too.
  const Box shown = SheetBox(plotter).Joined(plotter.job.FrameCorner()).Joined(FarCorner(plotter));
  const Point pixels = plotter.frame.view_size();
  const auto* zoom = std::ranges::find_if(kZoomSteps, [&](int step) {
    // With 600 pixels, a width of 2500 is too much for steps 1 and 2 (600 and 1200) but fits step
    // 5 (3000). The height must fit the same step.
    return shown.Width() < pixels.x * step && shown.Height() < pixels.y * step;
  });

  if (zoom == std::end(kZoomSteps)) {
    // Nothing fits even at the coarsest step, so the sheet is centred and the drawing may be cut
    // off.
    plotter.view.SetView(SheetBox(plotter).Centre(), postprocess::kSheetZoom);
  } else {
    plotter.view.SetView(shown.Centre(), *zoom);
  }
  plotter.view.RestoreZoom();
  plotter.view.Redraw();
}

void ChangeSheetSize(PenPlotter& plotter) {
  AskSheetSize(plotter);
  // The view is worked out from the job and not from the page, so it can be set before the page is
  // rebuilt.
  FitViewToSheet(plotter);
  PlaceDrawing(plotter);
}

void ChangeScale(PenPlotter& plotter) {
  const Answer answer = plotter.frame.dialogue.PromptLine(plotter.kernel.GetCaption(kScaleField) +
                                                          "(0 for FORMFIT) - ");
  if (answer.empty()) return;

  const Point size = plotter.drawing.Size();
  const double typed = TextValue(answer.text);
  // A number that is no plot scale is not refused but replaced by the fitted scale. The check
  // below then catches a fit that is impossible because the offset leaves no room.
  const double scale = postprocess::IsPlotScale(typed) ? typed : FormfitScale(plotter.job, size);
  if (!IsUsableScale(scale, size)) return AlertOutOfRange(plotter);

  plotter.job.target.scale = scale;
  PlaceDrawing(plotter);
}

void ChangeOffset(PenPlotter& plotter, const Event& event) {
  const auto typed =
      postprocess::AskInches(plotter.frame, event.Picked(), UnitsSetup(plotter.kernel).Name());
  if (!typed) return;

  const auto side = event.Is(kOffsetXField) ? &Inches::x : &Inches::y;
  // The offset may reach the far edge but not pass it: on a side of 11 inches, 11 is accepted and
  // 12 refused. Negative offsets are allowed, and a refused one leaves the job as it was.
  if (*typed > plotter.job.target.sheet.*side || *typed < -postprocess::kLargestSheet) {
    return AlertOutOfRange(plotter);
  }
  plotter.job.offset.*side = *typed;
  PlaceDrawing(plotter);
}

void DragDrawing(PenPlotter& plotter, Point cursor) {
  Kernel& kernel = plotter.kernel;
  const auto component = FindPlotFrame(kernel);
  if (!component ||
      !kernel.PickPlacedElement(kPenPlotFrameSymbol, 0, {.origin = plotter.job.FrameCorner()},
                                kOrdinaryElement, PickWindow::Around(cursor, kPickReach))) {
    return;
  }

  const Box sheet = SheetBox(plotter);
  // The bit is not set again after the drag, because PlaceDrawing deletes this component and makes
  // a new one.
  kernel.SetComponentFlags(*component, ClearBits(kComponentShown));
  kernel.StartMenuInput();
  for (Event event; !event.ready;) {
    event = postprocess::PollServingView(plotter.frame, plotter.view);
    // Keeps the drawing's corner on the sheet, so a drag never gives a negative offset, though
    // typing can.
    const Point corner{std::clamp(event.at.x, sheet.least.x, sheet.greatest.x),
                       std::clamp(event.at.y, sheet.least.y, sheet.greatest.y)};
    if (corner != plotter.job.FrameCorner()) {
      plotter.job.offset = Inches::FromSheetUnits(corner - sheet.least);
      MovePlotFrame(kernel, *component, plotter.job);
    }
    kernel.RedrawComponent(*component);
  }
  PlaceDrawing(plotter);
}

void ChooseAnnotation(PenPlotter& plotter, const Event& event) {
  (event.menu == kNotesMenu ? plotter.notes : plotter.dimensions) =
      static_cast<Annotation>(event.value);
  // Notes and dimensions count towards the drawing's size, so it is measured again. If that gives
  // nothing, the old size stays.
  plotter.drawing = plotter.Extents().value_or(plotter.drawing);
  PlaceDrawing(plotter);
}

}  // namespace etchwork::plotting::pen_plot
