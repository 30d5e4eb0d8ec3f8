/*
 * Runs the drill drawings as a loop of picks, each looked up in one table of commands that work on
 * a single DrawingJob. The job takes the tools from their data slots when it is built, and Leave
 * deletes those slots before it chains to UMBRAXI. The sheet size dialog gets the same Serve
 * function as the main loop, so a pick means the same in both.
 */
#include "plotting/drill_plots/ormidake.h"

#include "modules/command_table.h"
#include "plotting/drill_plots/drawing_commands.h"
#include "plotting/drill_plots/plot_drawing.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting {
namespace {

constexpr ProgramOptions kOptions = DrillProgramOptions("ORMIDAKE");

// The job's own copy of the tools is enough until here, and the slots are removed before control
// passes on.
void Leave(DrawingJob& job) {
  DeleteToolSlots(job.kernel);
  job.frame.ChainProgram("UMBRAXI");
}

void LeaveDrawing(DrawingJob& job) { job.kernel.JumpToMenu(kDrawingsMenu); }

void DefineSheet(DrawingJob& job) {
  job.settings.target.sheet = job.sheet_dialog.DefinePlotterSize(job.settings.target.sheet);
  // Does nothing if the sheet is still undefined after the dialog.
  job.ShowLayout();
}

// The three drawings share their handlers, which tell them apart by the current drawing or the
// picked item. The item numbers are not all alike, though: PlotDrawing is item 3 in two of the
// menus and item 2 in that of the panel info. In the output menu the rows for single fields stand
// ahead of the one for any item.
constexpr Command<DrawingJob> kCommands[] = {
    {{kDrawingsMenu, 18}, DefineSheet},
    {{kDrawingsMenu, 10}, ChooseDrillPlot},
    {{kDrawingsMenu, 8}, ChoosePanelInfo},
    {{kDrawingsMenu, 6}, ChooseTemplate},
    {kMarkerDirectoryField, ChangeDirectoryField},
    {{kDrawingsMenu, 1}, Leave},

    {{kDrillPlotMenu, kOffsetXItem}, ChangeDrawingOffset},
    {{kDrillPlotMenu, kOffsetYItem}, ChangeDrawingOffset},
    {{kDrillPlotMenu, kScaleItem}, ChangeDrawingScale},
    {{kDrillPlotMenu, 3}, PlotDrawing},
    {{kDrillPlotMenu, 1}, LeaveDrawing},

    {{kTemplateMenu, kOffsetXItem}, ChangeDrawingOffset},
    {{kTemplateMenu, kOffsetYItem}, ChangeDrawingOffset},
    {{kTemplateMenu, kScaleItem}, ChangeDrawingScale},
    {{kTemplateMenu, 3}, PlotDrawing},
    {{kTemplateMenu, 1}, LeaveDrawing},

    {{kPanelInfoMenu, kOffsetXItem}, ChangeDrawingOffset},
    {{kPanelInfoMenu, kOffsetYItem}, ChangeDrawingOffset},
    {{kPanelInfoMenu, kScaleItem}, ChangeDrawingScale},
    {{kPanelInfoMenu, 2}, PlotDrawing},
    {{kPanelInfoMenu, 1}, LeaveDrawing},

    {{kPatchMenu, kAnyItem}, ChooseDrawnPatch},
    {{kTextSizeMenu, kAnyItem}, ChooseTextSize},
    {{kDrawingSpeedMenu, kAnyItem}, ChoosePlotOption},

    // These can be reached from the sheet size dialog too.
    {kPhotoItem, ChoosePlotter},
    {kPenItem, ChoosePlotter},
    {kLineWidthField, ChangeLineWidth},
    {{kPhotoWaitMenu, kAnyItem}, ChoosePlotOption},
    {kDrawingDirectoryField, ChangeDirectoryField},
    {kDrawingNameField, ChangeDrawingName},
    {kDrawingLimitField, ChangeDrawingLimit},
    {{kDrawingOutputMenu, kAnyItem}, ChoosePlotOption},
};

void Serve(DrawingJob& job, const Event& event) { Dispatch(kCommands, job, event); }

}  // namespace

void RunOrmidake(Machine& machine) {
  Frame frame(machine, kOptions);
  StartDrillProgram(frame, {kParamTextSilkDefaults.silk_width});
  DrawingJob job(frame, Serve);
  if (postprocess::IsSheetDefined(job.settings.target.sheet)) {
    job.ShowLayout();
  } else {
    // A layout needs a sheet, so the user is asked for one before the first pick.
    DefineSheet(job);
  }

  // The loop has no end of its own; the way out is the Leave command.
  for (;;) Serve(job, postprocess::WaitForPick(frame, job.view));
}

}  // namespace etchwork::plotting
