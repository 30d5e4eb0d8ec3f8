/*
 * Turns menu picks and typed answers into changes of the job's settings. Offset, scale and text
 * size are set in a copy that goes through DrawingJob::Change, since they can push the drawing out
 * of range. The others write to the settings directly and then refresh what shows them, where that
 * is needed.
 */
#include "plotting/drill_plots/drawing_commands.h"

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::plotting {
namespace {

// The drawing must be set before ShowLayout, which lays out whatever the settings name. The enum's
// value is the menu's number, hence the cast.
void ChooseDrawing(DrawingJob& job, Drawing drawing) {
  job.settings.drawing = drawing;
  job.ShowLayout();
  job.kernel.OpenMenu(static_cast<int>(drawing));
}

}  // namespace

void ChooseDrillPlot(DrawingJob& job) { ChooseDrawing(job, Drawing::kDrillPlot); }

void ChooseTemplate(DrawingJob& job) { ChooseDrawing(job, Drawing::kTemplate); }

void ChoosePanelInfo(DrawingJob& job) {
  const Answer answer = job.frame.dialogue.PromptLine("Plot Panel Info (<Y>default <N>) -");
  job.frame.dialogue.ClearMessage();
  // Only N or n turns the description off; another letter counts as yes.
  job.settings.describes_panel = ToUpper(answer.First()) != 'N';
  ChooseDrawing(job, Drawing::kPanelInfo);
}

void ChangeDrawingOffset(DrawingJob& job, const Event& event) {
  const auto typed = postprocess::AskInches(job.frame, event.Picked());
  if (!typed) return;

  DrawingSettings wanted = job.settings;
  // Each drawing has its own offset, so this moves the current one alone.
  Inches& offset = wanted.offsets[wanted.drawing];
  (event.item == kOffsetXItem ? offset.x : offset.y) = *typed;
  job.Change(wanted);
}

void ChangeDrawingScale(DrawingJob& job, const Event& event) {
  Dialogue& dialogue = job.frame.dialogue;
  if (!job.settings.target.IsPen()) return dialogue.BeepMessage("Only 1:1 for photoplotter");

  DrawingSettings wanted = job.settings;
  // Asks again until the scale is one that can be plotted; an empty answer leaves the old scale.
  do {
    const Answer answer = dialogue.PromptLine(job.kernel.GetCaption(event.Picked()) + "- ");
    if (answer.empty()) return;
    wanted.target.scale = TextValue(answer.text);
  } while (!postprocess::IsPlotScale(wanted.target.scale));
  job.Change(wanted);
}

// The size of the text decides the size of the panel info table, so even this choice can be
// refused.
void ChooseTextSize(DrawingJob& job, const Event& event) {
  DrawingSettings wanted = job.settings;
  wanted.text_size = event.value;
  job.Change(wanted);
}

void ChooseDrawnPatch(DrawingJob& job, const Event& event) {
  TogglePatch(job.kernel, event, job.settings.patches);
  job.ShowLayout();
}

void ChoosePlotter(DrawingJob& job, const Event& event) {
  using postprocess::PlotKind;
  postprocess::PlotTarget& target = job.settings.target;
  target.kind = event.Is(kPenItem) ? PlotKind::kPen : PlotKind::kPhoto;
  // A photoplotter draws only at 1:1, and a change to the pen starts from 1:1 as well.
  target.scale = 1;
  job.sheet_dialog.ShowPaperFormats(target.kind);
  job.ShowSettings();
  job.ShowLayout();
}

void ChangeLineWidth(DrawingJob& job) {
  const Units units = UnitsSetup(job.kernel);
  const Answer answer =
      job.frame.dialogue.PromptLine(job.kernel.GetCaption(kLineWidthField) + " width <" +
                                    std::string(postprocess::UnitWord(units)) + ">- ");
  if (answer.empty()) return;

  const int width = units.Typed(TextValue(answer.text));
  // The typed width is turned into mils first, because apertures are looked up by whole mils. A
  // width without a line aperture is refused for a pen plotter too, and the old one stays.
  if (!HasLineAperture(job.kernel, width)) return job.frame.speaker.Beep();
  job.settings.line_width = width;
  job.ShowSettings();
}

void ChangeDrawingName(DrawingJob& job) {
  job.frame.dialogue.ShowStatusNote("File name max. 6 characters");
  const auto name = postprocess::AskOutputName(
      job.frame, job.settings.target.IsPen() ? "Plot file name - " : "Gerber ASCII file name - ",
      postprocess::kPrefixLength);
  job.frame.dialogue.ShowStatusNote("");
  // Without a name the caption stays as it was. The name is kept only in that caption, not in the
  // settings.
  if (name) job.ShowFilePrefix(*name);
}

void ChangeDrawingLimit(DrawingJob& job) {
  postprocess::ChangeKbyteLimit(job.frame, kDrawingLimitField, "ASCII file limit in Kbytes - ");
}

void ChangeDirectoryField(DrawingJob& job, const Event& event) {
  postprocess::ChangeDirectory(job.frame, event.Picked());
}

void ChoosePlotOption(DrawingJob& job, const Event& event) {
  DrawingSettings& settings = job.settings;
  if (event.menu == kDrawingSpeedMenu) {
    settings.pen_speed = event.value;
  } else if (event.menu == kPhotoWaitMenu) {
    settings.waits_for_photoplotter = event.value != 0;
  } else {
    settings.target.channel = static_cast<postprocess::OutputChannel>(event.value);
  }
}

}  // namespace etchwork::plotting
