// The settings of a board's post-processing job. They travel with the board, as the values of the
// component "#PARAM" on the job page, and "POSTP.PRM" hands them on to the next board.
#pragma once

#include <optional>

#include "postprocess/frame/plot_target.h"
#include "postprocess/frame/step_and_repeat.h"

namespace etchwork::postprocess {

enum class JobMode {
  kPanel = 0,  // All artworks side by side, in one file.
  kBatch = 1,  // A file for each.
};

// Handed to the pen plotter's driver as they are.
struct PenOptions {
  int a = 0;
  int b = 0;
  int c = 0;
};

struct JobParameters {
  JobMode mode = JobMode::kBatch;
  PlotTarget target{.kind = PlotKind::kPhoto};

  // Where the artworks are put on the sheet.
  Inches main_offset;
  Inches gap;
  int columns = 2;
  StepAndRepeat steps;

  int pen_speed = kFastestPenSpeed;
  double pen_width = 0.3;  // Millimetres.
  PenOptions pen_options;

  bool waits_for_photoplotter = false;
  bool overwrites = false;  // Without asking.
  bool stops_for_media = false;
};

// These work from any page. A job that lacks a value, or has an impossible one, reads as none.
std::optional<JobParameters> ReadJobParameters(Kernel& kernel);
void WriteJobParameters(Kernel& kernel, const JobParameters& job);  // Makes a missing job page.

// A file that cannot be read gives the defaults, and is written anew with them.
JobParameters ReadPostParameters(Frame& frame);
void WritePostParameters(Frame& frame, const JobParameters& job);

}  // namespace etchwork::postprocess
