/*
 * Converts a plot job to and from the values stored with the board, and keeps the frame that
 * stands for the drawing in line with it. Reading and writing share the indexes of Value, so a
 * change there affects jobs already stored on boards. Sizes pass through three units: mils for the
 * drawing, inches for the job and sheet units for the page. What goes onto the page is held within
 * a word, while the job keeps its exact inches.
 */
#include "plotting/pen_plot/plot_job.h"

#include <algorithm>
#include <array>

#include "modules/component_reals.h"
#include "postprocess/frame/job_component.h"
#include "postprocess/frame/plotter_size.h"
#include "postprocess/frame/sheet_layout.h"

namespace etchwork::plotting {
namespace {

constexpr postprocess::JobPlace kJobPlace{kPenPlotPage, "PLOTJOB", "#PLOTLAY"};

// Indexes among its values; nobody reads the others. The frame has the first two as well.
enum Value {
  kOffsetX = 0,
  kOffsetY = 1,
  kSheetX = 8,
  kSheetY = 9,
  kScale = 14,
  kChannel = 16,
  kPenSpeed = 17,
  kValueCount,
};

using Values = std::array<double, kValueCount>;

bool IsPossible(const PlotJob& job) {
  const auto within = [](double value, double least, double greatest) {
    return value >= least && value <= greatest;
  };
  using postprocess::kLargestSheet;
  // A sheet of size 0 passes, as the size may still be undefined; setting up the plot then asks
  // for it.
  return within(job.target.sheet.x, 0, kLargestSheet) &&
         within(job.target.sheet.y, 0, kLargestSheet) &&
         within(job.offset.x, -kLargestSheet, kLargestSheet) &&
         within(job.offset.y, -kLargestSheet, kLargestSheet) &&
         within(static_cast<int>(job.target.channel), 0, postprocess::kLastChannel) &&
         within(job.pen_speed, 1, postprocess::kFastestPenSpeed) &&
         IsUsableScale(job.target.scale, {});
}

}  // namespace

Point PlotJob::FrameCorner() const {
  return postprocess::PlotterFrameBox(target.sheet).least + offset.InSheetUnits();
}

Point FrameSize(Point drawing, double scale) {
  // The size is rounded to whole sheet units before it is scaled, so the rounding error grows with
  // the scale: half a unit becomes two units at scale 4.
  const Inches on_sheet = Inches::FromSheetUnits(Inches::FromMils(drawing).InSheetUnits());
  return (on_sheet * scale).InSheetUnits();
}

double FormfitScale(const PlotJob& job, Point drawing) {
  const Inches room = job.target.sheet - job.offset;
  // At least 1 mil on each side keeps the division below from meeting a zero.
  const Inches size = Inches::FromMils({std::max(drawing.x, 1), std::max(drawing.y, 1)});
  // The tighter side decides: room of 10 by 8 inches for a drawing of 4 by 2 gives 2.5 and 4, so
  // the scale is 2.5. An offset that uses up the sheet gives 0 or less, which IsUsableScale
  // refuses.
  return std::min(room.x / size.x, room.y / size.y);
}

bool IsUsableScale(double scale, Point drawing) {
  const Point size = FrameSize(drawing, scale);
  const int for_driver = Round(kFullPlotScale * scale);
  return for_driver > 0 && FitsWord(for_driver) && FitsWord(size.x) && FitsWord(size.y);
}

std::optional<PlotJob> ReadPlotJob(Kernel& kernel) {
  Values values{};
  if (!postprocess::ReadJobValues(kernel, kJobPlace, values)) return std::nullopt;

  // A stored 0 for the speed or the scale counts as not set, and is replaced by the fastest speed
  // or by scale 1 before the check.
  const int pen_speed = Round(values[kPenSpeed]);
  const PlotJob job{
      .target = {.channel = static_cast<postprocess::OutputChannel>(Round(values[kChannel])),
                 .scale = values[kScale] == 0 ? 1 : values[kScale],
                 .sheet = {values[kSheetX], values[kSheetY]}},
      .offset = {values[kOffsetX], values[kOffsetY]},
      .pen_speed = pen_speed == 0 ? postprocess::kFastestPenSpeed : pen_speed};
  return IsPossible(job) ? std::optional(job) : std::nullopt;
}

void WritePlotJob(Kernel& kernel, const PlotJob& job) {
  // Indexes without a name are written as 0.
  Values values{};
  values[kOffsetX] = job.offset.x;
  values[kOffsetY] = job.offset.y;
  values[kSheetX] = job.target.sheet.x;
  values[kSheetY] = job.target.sheet.y;
  values[kScale] = job.target.scale;
  values[kChannel] = static_cast<int>(job.target.channel);
  values[kPenSpeed] = job.pen_speed;
  postprocess::WriteJobValues(kernel, kJobPlace, values);
}

bool RebuildPlotFrame(Frame& frame, const PlotJob& job, Point drawing) {
  Kernel& kernel = frame.kernel;
  while (const auto old = FindPlotFrame(kernel)) kernel.DeleteComponent(*old);

  // A scale that suited the drawing once need not suit it now, so the size is kept within a word.
  const Point size = FrameSize(drawing, job.target.scale);
  const Inches shown = Inches::FromSheetUnits({SaturatedWord(size.x), SaturatedWord(size.y)});
  if (!postprocess::BuildSheetLayout(
          frame, {.symbol = kPenPlotFrameSymbol, .drawing = shown, .shows_block = false})) {
    return false;
  }

  const auto component = kernel.CreateComponent(" ");
  if (!component) {
    // The old frames are already deleted at this point, so a failure leaves the page without one.
    frame.dialogue.AlertNoMoreItems();
    return false;
  }
  kernel.SetComponentSymbol(*component, kPenPlotFrameSymbol);
  // Both reals are written before MovePlotFrame, which replaces them by number: kOffsetX + 1 is 1
  // and kOffsetY + 1 is 2.
  WriteComponentReal(kernel, *component, job.offset.x);
  WriteComponentReal(kernel, *component, job.offset.y);
  MovePlotFrame(kernel, *component, job);
  kernel.SetLayerShown(Layer::kComponentPrint, true);
  return true;
}

std::optional<ComponentId> FindPlotFrame(Kernel& kernel) {
  for (const Component& component : kernel.Components()) {
    if (component.symbol == kPenPlotFrameSymbol) return component.id;
  }
  return std::nullopt;
}

void MovePlotFrame(Kernel& kernel, ComponentId plot_frame, const PlotJob& job) {
  const Point corner = job.FrameCorner();
  kernel.MoveComponent(plot_frame, {SaturatedWord(corner.x), SaturatedWord(corner.y)});
  ReplaceComponentReal(kernel, plot_frame, kOffsetX + 1, job.offset.x);
  ReplaceComponentReal(kernel, plot_frame, kOffsetY + 1, job.offset.y);
}

}  // namespace etchwork::plotting
