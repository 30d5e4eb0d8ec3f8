// One generation command, from the first file to the last. It carries what the driver writes to the
// disk or the port, and lets F10 cancel for as long as it lives:
//
//   if (!LoadPlotModules(frame, target, device)) return;
//   PlotRun run(frame, target, kOptions);
//   if (!run.OpenOutput(series, number)) return;
//   run.StartDriver({.setting = speed});
//   run.SetPlotOrigin(offset, -box.least);
//   run.Draw([&] { kernel.DrawTrace(trace); });
//   run.FinishPlotRun();
//   run.ShowEndNotice("Files created:" + NumberText(run.file_number()));
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/plot_file.h"
#include "postprocess/frame/plot_target.h"
#include "postprocess/frame/plot_timer.h"

namespace etchwork::postprocess {

// How the programs' runs differ.
struct PlotRunOptions {
  std::string_view plotting_message = "Plotting ... (<SPACE>&<F10> to cancel)";
  std::string_view cancel_hint;  // Shown with each PauseForMedia, unless it is empty.

  // Under " DISK OUTPUT ERROR:". Without it a failed write advises a Kbyte limit.
  std::optional<std::string_view> disk_error_text;

  bool waits_for_photoplotter = false;

  // The program's own tidying up, after the layers were restored and before it starts again.
  std::function<void()> on_abort;
};

struct DriverSetup {
  int setting = 0;  // The speed of a pen; a photoplot has none.
  bool true_widths = false;
  std::optional<int> pen_width;  // Mils.
};

class PlotRun {
 public:
  // Saves the layer view, starts the timer and arms F10.
  PlotRun(Frame& frame, const PlotTarget& target, PlotRunOptions options);
  PlotRun(const PlotRun&) = delete;
  ~PlotRun();

  const PlotTarget& target() const { return target_; }
  int file_number() const { return file_number_; }
  const PlotTimer& timer() const { return timer_; }

  // Opens the file, or waits for the plotter if the plot goes to a port. After a failure a program
  // that redraws, and so clears the message line, shows `failure` again.
  [[nodiscard]] bool OpenOutput(const PlotFileName& name, Overwrite overwrite);
  [[nodiscard]] bool OpenOutput(const PlotFileSeries& series, int number);
  const std::string& failure() const { return failure_; }

  void StartDriver(const DriverSetup& setup);

  // Puts the origin so far from the sheet's corner, and then moves it by `shift` (board units).
  void SetPlotOrigin(Inches offset, Point shift = {});

  // Makes the drawing calls of `step` and passes on what they give.
  template <typename Step>
  void Draw(const Step& step) {
    BeginStep();
    step();
    DrainSpooler();
  }
  void DrainSpooler();

  // A record of the program's own, for the disk file. It gets the line end of the driver's records.
  void WriteRecord(std::string_view record);
  void ResetRecordCounter() { record_count_ = 0; }

  // Says what comes next; with `stop` the user has to acknowledge it first.
  void PauseForMedia(std::string_view title, bool stop = false);

  // The driver writes its ending; then as CloseOutput.
  void FinishPlotRun();

  // Closes the file. Drawing goes to the screen again, with the layers as they were.
  void CloseOutput();

  // "Generation time:", "Penplotting time:" or "Photoplotting time:", and the time so far.
  std::string TimeReport() const;

  // The title is for disk files only. From here on F10 cancels nothing.
  void ShowEndNotice(std::string_view title);

  // What F10 does: the program starts afresh. The files written so far stay.
  [[noreturn]] void AbortPlot();

 private:
  void BeginStep();
  void Append(std::string_view record);
  void ShowRecordCount();
  void StartContinuationFile();
  void Flush();
  void CloseFile();
  [[noreturn]] void FailOutput(Error error);

  Frame& frame_;
  Kernel& kernel_;
  PlotTarget target_;
  PlotRunOptions options_;
  LayerStates layers_;
  PlotTimer timer_;

  PlotFileSeries series_;
  int file_number_ = 0;
  std::set<std::string> own_paths_;
  std::string failure_;

  std::optional<File> file_;
  std::string unwritten_;
  double byte_count_ = 0;  // Of the file that is open.
  double record_count_ = 0;
};

}  // namespace etchwork::postprocess
