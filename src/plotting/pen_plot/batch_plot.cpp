/*
 * Carries a pen plot request through from reading to chaining. The job, with its scale, is worked
 * out first, and the plotter takes over the job and settings once that has succeeded. Then the
 * sheet is set up and plotted. Any step that fails returns early and leaves the request in place.
 */
#include "plotting/pen_plot/batch_plot.h"

#include "plotting/pen_plot/plot_board.h"
#include "plotting/pen_plot/sheet_commands.h"
#include "postprocess/frame/drawing_extents.h"

namespace etchwork::plotting::pen_plot {
namespace {

using postprocess::PenPlotRequest;
using postprocess::PenPlotSetup;

// Nothing when the set-up leads to a scale that cannot be plotted.
std::optional<PlotJob> RequestedJob(PenPlotter& plotter, const PenPlotRequest& request,
                                    const PenPlotSetup& setup) {
  const auto extents =
      postprocess::PenPlotExtents(plotter.kernel, setup.with_notes, setup.with_dimensions);
  // Comes before the test so that the special symbols are also put right when no extents were
  // found.
  plotter.ShowSpecialSymbols();
  if (!extents) return std::nullopt;

  PlotJob job{.target = {.channel = request.channel, .sheet = setup.sheet},
              .offset = setup.offset,
              .pen_speed = setup.pen_speed};
  // FormfitScale reads the job, so channel, sheet and offset must be filled in by now. It is used
  // when the set-up names no scale.
  job.target.scale = setup.scale.value_or(FormfitScale(job, extents->Size()));
  return IsUsableScale(job.target.scale, extents->Size()) ? std::optional(job) : std::nullopt;
}

// Directory and file name are kept in menu captions, not in the plotter's fields. Entries have a
// plot switch of their own but take the pen of the vias.
void TakeSettings(PenPlotter& plotter, const PenPlotRequest& request, const PenPlotSetup& setup) {
  plotter.kernel.SetParameter(kParamInchUnits, setup.inches);
  postprocess::ShowDirectory(plotter.kernel, kDirectoryField, request.directory);
  plotter.kernel.SetCaption(kNameField.Below(), request.file_name);

  plotter.pens = {.layers = setup.layers,
                  .outline = setup.outline,
                  .entries = {setup.with_entries, setup.vias.pen},
                  .vias = setup.vias};
  plotter.notes = setup.with_notes ? Annotation::kOn : Annotation::kOff;
  plotter.dimensions = setup.with_dimensions ? Annotation::kOn : Annotation::kOff;
  plotter.stops_for_media = setup.stops_for_media;
}

}  // namespace

void RunBatchPlot(PenPlotter& plotter) {
  Frame& frame = plotter.frame;
  const auto request = postprocess::ReadPenPlotRequest(frame);
  if (!request || !postprocess::StartBatch(frame, *request)) return;
  const auto setup = postprocess::ReadPenPlotSetup(frame, *request);
  const auto job = setup ? RequestedJob(plotter, *request, *setup) : std::nullopt;
  if (!job) return;

  plotter.job = *job;
  TakeSettings(plotter, *request, *setup);
  SetUpPlot(plotter);
  // SetUpPlot reports through the plotter's state: if it did not get onto the sheet, there is
  // nothing to plot.
  if (!plotter.IsOnSheet() || !PlotBoard(plotter, postprocess::Overwrite::kAnnounce)) return;

  // The request goes just after a plot that succeeded, and before the chain, which hands over to
  // another program.
  postprocess::DeleteRequest(frame, postprocess::kPenPlotRequest);
  frame.ChainProgram("JOVANTIK");
}

}  // namespace etchwork::plotting::pen_plot
