/*
 * Moves a plot's records from the kernel's spooler into a disk file, or leaves them to the port,
 * and puts screen and layers back at the end. For a disk file a drawing step starts the spooler,
 * draws and then drains it; the records gather in unwritten_ and go out in pieces. Messages need
 * the kernel switched to the screen and, if the plot goes on, back to the plotter. A failed write
 * ends in AbortPlot, which does not return, so callers have no result to check after a drawing
 * step.
 */
#include "postprocess/frame/plot_run.h"

#include <cmath>
#include <utility>

#include "postprocess/frame/output_menu.h"
#include "postprocess/frame/plot_modules.h"

namespace etchwork::postprocess {
namespace {

// Records are short and many, so they go to the disk in pieces of this size.
constexpr std::size_t kWritePiece = 16 * kKilobyte;

constexpr std::string_view kMustRepeat = "Generation procedure must be repeated ";

}  // namespace

PlotRun::PlotRun(Frame& frame, const PlotTarget& target, PlotRunOptions options)
    : frame_(frame),
      kernel_(frame.kernel),
      target_(target),
      options_(std::move(options)),
      layers_(SaveLayerStates(frame.kernel)),
      timer_(frame.clock) {
  // The handler holds `this`, so the destructor has to give the key back before the object is
  // gone.
  frame_.keyboard.TrapKey(kF10, [this] { AbortPlot(); });
}

PlotRun::~PlotRun() { frame_.RestoreTrap(kF10); }

// For a port this returns true with file_ still empty, which is why the code that closes or aborts
// tests file_ first. For a disk file it must have succeeded before anything is drawn, because
// Flush uses file_ without a test.
bool PlotRun::OpenOutput(const PlotFileName& name, Overwrite overwrite) {
  if (!target_.IsDiskFile()) {
    WaitPlotterReady(frame_, "Set Plotter READY (<SPACE>&<F10> to cancel)");
    frame_.dialogue.ShowMessage(options_.plotting_message);
    return true;
  }

  // File numbers wrap round, and a run must not silently destroy its own output.
  if (!own_paths_.insert(name.Path()).second) overwrite = Overwrite::kAsk;

  OpenedPlotFile opened = OpenPlotFile(frame_, name, overwrite);
  file_ = std::move(opened.file);
  failure_ = opened.failure;
  // The limit applies to each file by itself. Without this reset the first record after a
  // continuation would ask for yet another file.
  byte_count_ = 0;
  return file_.has_value();
}

// Keeps the series and the number, from which Append takes the limit and StartContinuationFile the
// next name.
bool PlotRun::OpenOutput(const PlotFileSeries& series, int number) {
  series_ = series;
  file_number_ = number;
  return OpenOutput(series_.Numbered(number), series_.overwrite);
}

void PlotRun::StartDriver(const DriverSetup& setup) {
  kernel_.DrawToPlotter();
  kernel_.SetParameter(kParamDisplayToggles.true_widths, setup.true_widths);
  kernel_.SetParameter(kParamSide, 0);
  if (target_.IsPen()) {
    kernel_.SetPlotScale(Round(kFullPlotScale * target_.scale));
    if (setup.pen_width) kernel_.SetParameter(kParamPenWidth, *setup.pen_width);
  }
  // BeginPlot runs as a drawing step, so that the driver's opening records are drained into the
  // file ahead of the first drawing.
  Draw([&] { kernel_.BeginPlot(target_.IsPen() ? setup.setting : 0); });
  kernel_.SetView({}, 1);
  kernel_.Redraw(Pen::kDraw);
}

// For a pen the offset is in inches on the paper and is divided by the scale, while `shift` is
// added undivided. With a 17 by 11 sheet, no offset and a driver that counts from the centre, half
// the sheet rounds down to 8 and 5 inches; at scale 2 that gives 4 and 2.5 inches, or 4000 and
// 2500 mils.
void PlotRun::SetPlotOrigin(Inches offset, Point shift) {
  if (target_.IsPen()) {
    const bool counts_from_centre = kernel_.GetParameter(kParamPlotDriverStatus) != 0;
    if (counts_from_centre) {
      offset = offset + Inches{std::floor(target_.sheet.x / 2), std::floor(target_.sheet.y / 2)};
    }
    offset = offset * (1 / target_.scale);
  }
  kernel_.SetDriverOrigin(offset.InMils() + shift);
}

void PlotRun::BeginStep() {
  if (target_.IsDiskFile()) kernel_.SpoolerStart();
  kernel_.BeginDraw();
}

void PlotRun::DrainSpooler() {
  if (!target_.IsDiskFile()) return;

  const double count_before = record_count_;
  kernel_.BeginDrain();
  for (auto record = kernel_.SpoolerPoll(); record && !record->empty();
       record = kernel_.SpoolerPoll()) {
    Append(*record);
  }
  // One message for the whole drain, and none if the step gave no records.
  if (record_count_ != count_before) ShowRecordCount();
}

void PlotRun::WriteRecord(std::string_view record) {
  Append(record);
  ShowRecordCount();
}

// The limit is tested before the record is added, so a file can pass it by part of a record, but a
// record is not split between two files. A limit of 0 means no continuation files.
void PlotRun::Append(std::string_view record) {
  // The next file is opened only when there is a record for it, so none stays empty.
  if (series_.kbyte_limit > 0 && byte_count_ >= series_.kbyte_limit * kKilobyte) {
    StartContinuationFile();
  }

  const std::string_view line_end = target_.IsPen() ? "" : kLineEnd;
  unwritten_.append(record).append(line_end);
  // Counts what is still in unwritten_ too, so the limit does not depend on when the buffer was
  // last written.
  byte_count_ += static_cast<double>(record.size() + line_end.size());
  ++record_count_;
  if (unwritten_.size() >= kWritePiece) Flush();
}

void PlotRun::ShowRecordCount() {
  kernel_.DrawToScreen();
  frame_.dialogue.ShowMessage("Rec: " + NumberText(Truncate(record_count_)));
  kernel_.DrawToPlotter();
}

void PlotRun::StartContinuationFile() {
  // Closing also flushes, so the buffered records end up in the old file and the new one starts
  // with an empty buffer.
  CloseFile();
  frame_.speaker.Beep();
  kernel_.DrawToScreen();
  const std::string title = "Limit" + NumberText(series_.kbyte_limit) + "kb reached";
  frame_.dialogue.ShowNoticeMenu("Continuation file will be created", {.note = title});

  if (!OpenOutput(series_.Numbered(++file_number_), series_.overwrite)) {
    if (!failure_.empty()) frame_.dialogue.ShowNoticeMenu(kMustRepeat, {.note = failure_});
    // Does not return, so the switch back to the plotter below is reached only with a new file
    // open.
    AbortPlot();
  }
  kernel_.DrawToPlotter();
}

// Needs an open file. The buffer is emptied whether or not the write succeeded.
void PlotRun::Flush() {
  const auto written = file_->Write(unwritten_);
  unwritten_.clear();
  if (!written) FailOutput(written.error());
}

// Does nothing without a file, so it also serves a plot to a port and a second call.
void PlotRun::CloseFile() {
  if (!file_) return;
  Flush();
  const auto closed = file_->Close();
  file_.reset();
  if (!closed) FailOutput(closed.error());
}

void PlotRun::FailOutput(Error error) {
  // Dropped first, so that AbortPlot does not write to the file that has just failed.
  file_.reset();
  frame_.speaker.Beep();
  kernel_.DrawToScreen();

  Dialogue& dialogue = frame_.dialogue;
  const std::string number = NumberText(ErrorNumber(error));
  if (!target_.IsDiskFile()) {
    dialogue.ShowNoticeMenu(kMustRepeat, {.note = " OUTPUT ERROR:" + number});
  } else if (options_.disk_error_text) {
    dialogue.ShowNoticeMenu(*options_.disk_error_text, {.note = " DISK OUTPUT ERROR:" + number});
  } else {
    dialogue.ShowNoticeMenu(" Set adequate Kbyte limit ", {.note = " DISKETTE FULL !!!! "});
    dialogue.ShowMessage(kMustRepeat);
  }
  AbortPlot();
}

void PlotRun::PauseForMedia(std::string_view title, bool stop) {
  kernel_.DrawToScreen();
  if (stop) frame_.dialogue.ShowNoticeMenu("STOP FOR PEN OR PAPER CHANGE", {.note = title});
  frame_.dialogue.ShowStatusNote(title);
  if (!options_.cancel_hint.empty()) frame_.dialogue.ShowMessage(options_.cancel_hint);
  kernel_.DrawToPlotter();
}

void PlotRun::FinishPlotRun() {
  // A port that has closed by itself has lost records.
  if (!target_.IsDiskFile() && !kernel_.SpoolerPoll()) FailOutput(Error::kDevice);

  // The driver's ending has to be drained before CloseOutput closes the file.
  Draw([&] { kernel_.EndPlot(); });
  CloseOutput();
  if (!target_.IsDiskFile() && !target_.IsPen() && options_.waits_for_photoplotter) {
    WaitPhotoplotterNotReady(frame_);
  }
}

void PlotRun::CloseOutput() {
  CloseFile();
  kernel_.DrawToScreen();
  RestoreLayerStates(kernel_, layers_);
}

std::string PlotRun::TimeReport() const {
  const std::string device_activity = target_.IsPen() ? "Penplotting " : "Photoplotting ";
  return (target_.IsDiskFile() ? "Generation " : device_activity) + "time:" + timer_.PlotTimeText();
}

void PlotRun::ShowEndNotice(std::string_view title) {
  // Done before the notice, so that F10 pressed there no longer restarts the program after a
  // finished plot.
  frame_.RestoreTrap(kF10);
  Remark remark;
  if (target_.IsDiskFile()) remark.note = title;
  frame_.dialogue.ShowNoticeMenu(TimeReport(), remark);
}

// The result of the last write is ignored because FailOutput would lead back here. The layers are
// restored before on_abort and before the program is chained, since nothing after that call runs.
void PlotRun::AbortPlot() {
  // The plot is given up, so it does not matter whether its last records arrive.
  if (file_) static_cast<void>(file_->Write(unwritten_));
  file_.reset();

  kernel_.DrawToScreen();
  RestoreLayerStates(kernel_, layers_);
  if (options_.on_abort) options_.on_abort();
  frame_.ChainProgram(frame_.name());
}

}  // namespace etchwork::postprocess
