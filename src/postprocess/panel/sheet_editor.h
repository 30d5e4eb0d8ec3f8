// What FENWODA and LUMPRAS have in common: the job page on view, and the job's sizes and counts.
// Every change is written to the job at once.
#pragma once

#include "modules/view_control.h"
#include "postprocess/artworks/artwork_definition.h"
#include "postprocess/frame/job_parameters.h"
#include "postprocess/frame/plotter_size.h"

namespace etchwork::postprocess {

// Items that have the same number in the menus of both programs.
inline constexpr int kSheetSizeItem = 5;
inline constexpr int kOffsetXItem = 15;
inline constexpr int kOffsetYItem = 13;

// Sizes that follow from the board and the job.
struct SheetSizes {
  Inches board;
  Inches artwork;  // With its copies and its reference shift, to scale.

  // The same artwork and the sheet as the job page shows them.
  Point artwork_frame;
  Box plotter_frame;
};

class SheetEditor {
 public:
  struct Menus {
    int main = 0;
    int offset = 0;
  };

  // Asks for the size of the sheet if the job has none, and shows the job page. Goes back to
  // BRELVAN when there is no board or no job.
  SheetEditor(Frame& frame, const Menus& menus);

  // Serves the commands that both programs have, until another is picked.
  Event WaitForCommand();

  const JobParameters& job() const { return job_; }
  SheetSizes sizes() const;

  // Tells the user when the artworks of that job would be too large.
  [[nodiscard]] bool CheckArtworkSize(const JobParameters& job);

  // Makes it the board's job, and shows its values.
  void TakeJob(const JobParameters& job);

  // Gives whether the job says how to arrange the artworks anew; if not, the user is told to.
  [[nodiscard]] bool ChangePlotterSize();

  // A message that outlasts the redraw.
  void RedrawAndSay(std::string_view message);

  Frame& frame;
  Kernel& kernel;
  ViewControl view;

 private:
  void OpenJob();
  void AskPlotterSize();
  void DropOversizedLayout();
  bool BuildArtworkFrame();
  void TakeNewFrame(const JobParameters& job);
  void ChangeStepAndRepeat(const Event& event);
  void ChangeScale();
  [[noreturn]] void ReturnToHub(std::string_view message = {});

  const Menus menus_;
  PlotterSizeDialog size_dialog_;
  JobParameters job_;
  Inches board_;
};

}  // namespace etchwork::postprocess
