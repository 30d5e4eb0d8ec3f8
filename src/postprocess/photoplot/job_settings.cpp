/*
 * Carries out the menu commands that alter the output settings. Pen width, plot kind, channel and
 * the single options are part of the job, so their commands call StoreJob to write it and refresh
 * the menus. The commands for directories, name prefix and file limit leave the job alone and work
 * on menu fields, the data directory also on a system string.
 */
#include "postprocess/photoplot/job_settings.h"

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::postprocess {
namespace {

// Millimetres.
constexpr double kFinestPen = 0.1;
constexpr double kBroadestPen = 5;

std::string PromptAboutFiles(const Hub& hub, std::string_view question) {
  return std::string(OutputExtension(hub.job.target.kind)).append(question);
}

}  // namespace

void ChangeDataDirectory(Hub& hub) {
  if (const auto directory = ChangeDirectory(hub.frame, kDataDirectoryField)) {
    hub.kernel.SetSystemString(SystemString::kDataDirectory, *directory);
  }
}

void ChangeOutputDirectory(Hub& hub) { ChangeDirectory(hub.frame, kOutputDirectoryField); }

void ChangeNamePrefix(Hub& hub) {
  const std::string prompt = PromptAboutFiles(hub, " name prefix (max 6 char.)- ");
  if (const auto prefix = AskOutputName(hub.frame, prompt, kPrefixLength)) {
    hub.kernel.SetCaption(kPrefixField.Below(), FixedWidth(*prefix, kPrefixLength));
  }
}

void ChangeFileLimit(Hub& hub) {
  if (hub.job.mode == JobMode::kBatch) {
    hub.frame.dialogue.BeepMessage("No continuation files for BATCH");
    ShowKbyteLimit(hub.kernel, kLimitField, 0);
  } else {
    ChangeKbyteLimit(hub.frame, kLimitField, PromptAboutFiles(hub, " file limit in Kbytes - "));
  }
}

void ChangePenWidth(Hub& hub) {
  const std::string prompt = hub.kernel.GetCaption(kPenWidthField) + "(.1mm to 5mm) - ";
  // Zero lies outside the range, so the question is put at least once. An answer of 7 fails the
  // test and is asked again, 0.1 and 5 themselves are allowed, and an empty answer leaves the job
  // untouched.
  double width = 0;
  while (width < kFinestPen || width > kBroadestPen) {
    const Answer answer = hub.frame.dialogue.PromptLine(prompt);
    if (answer.empty()) return;
    width = TextValue(answer.text);
  }
  hub.job.pen_width = width;
  hub.StoreJob();
}

void ChoosePlotKind(Hub& hub, const Event& event) {
  PlotTarget& target = hub.job.target;
  target.kind = event.Picked() == kPenItem ? PlotKind::kPen : PlotKind::kPhoto;
  // A photoplot is held to scale 1. Going back to the pen does not bring the earlier scale back.
  if (!target.IsPen()) target.scale = 1;
  hub.StoreJob();
  hub.frame.dialogue.ShowMessage("Arwork definition must be repeated");
}

void ChooseChannel(Hub& hub, const Event& event) {
  // The clamp keeps the cast within the known channels: a value of -1 becomes channel 0, one past
  // the end becomes kLastChannel.
  hub.job.target.channel = static_cast<OutputChannel>(std::clamp(event.value, 0, kLastChannel));
  hub.StoreJob();
}

void ChooseOption(Hub& hub, const Event& event) {
  JobParameters& job = hub.job;
  // The menu that the event came from decides which setting takes the value. Pen speed and pen
  // options keep the number; the last three become true for anything but 0.
  if (event.menu == kPenSpeedMenu) job.pen_speed = event.value;
  if (event.menu == kPenOptionAMenu) job.pen_options.a = event.value;
  if (event.menu == kPenOptionBMenu) job.pen_options.b = event.value;
  if (event.menu == kPenOptionCMenu) job.pen_options.c = event.value;
  if (event.menu == kPhotoWaitMenu) job.waits_for_photoplotter = event.value != 0;
  if (event.menu == kOverwriteMenu) job.overwrites = event.value != 0;
  if (event.menu == kMediaStopMenu) job.stops_for_media = event.value != 0;
  hub.kernel.CloseMenu();
  hub.StoreJob();
}

}  // namespace etchwork::postprocess
