/*
 * Holds the state that the plotting commands share and keeps three places in step: the job in
 * memory, the job stored with the board and the marks in the menus. The constructor reads the
 * first values; ShowJobPage then lets a stored job replace them and fills in the menus. A command
 * changes the job in memory and calls StoreJob, which writes it and shows the settings again.
 */
#include "postprocess/photoplot/hub.h"

#include "modules/board_name.h"
#include "modules/menu_items.h"
#include "platform/text.h"
#include "postprocess/artworks/program_options.h"
#include "postprocess/frame/layer_view.h"
#include "postprocess/frame/menu_loop.h"
#include "postprocess/frame/plotter_size.h"

namespace etchwork::postprocess {
namespace {

constexpr MenuItem kJobModeLabel{kGenerateMenu, 9};
constexpr int kPenWidthNameLength = 3;

struct SwitchMenu {
  int menu;
  int off_item;
  int on_item;
};

void MarkSwitch(Kernel& kernel, const SwitchMenu& items, bool on) {
  kernel.SelectMenuItem({items.menu, on ? items.on_item : items.off_item});
}

}  // namespace

// Members are initialised in the order of their declaration, so StartPlotProgram has run before
// the view, the contents, the device and the job are set up. Keep that order when adding a member.
Hub::Hub(Frame& frame)
    : frame(frame),
      kernel(frame.kernel),
      start_zoom(StartPlotProgram(frame)),
      view(frame, {.menu = kArtworkViewMenu}),
      highlight(frame),
      contents(ArtworkContents::ReadArtworkContents(kernel)),
      device(ReadDeviceParameters(frame)),
      job(ReadPostParameters(frame)),
      diagnostics(frame) {}

void Hub::ShowJobPage() {
  kernel.SelectPage(kBoardPage);
  kernel.DrawToScreen();
  kernel.SetDriverOrigin({});
  ShowSpecialSymbols(kernel);
  ResetView(view, start_zoom);

  // The job must be settled before ShowSettings, which draws the menus from it.
  if (const auto stored = ReadJobParameters(kernel)) {
    job = *stored;
  } else {
    WriteJobParameters(kernel, job);
  }

  ShowNames();
  ShowSettings();
  kernel.SelectMenuItem({kHubMenu, 0});
  kernel.OpenMenu(kHubMenu);
}

void Hub::StoreJob() {
  WriteJobParameters(kernel, job);
  ShowSettings();
}

void Hub::ShowNames() {
  const std::string board = GetFirstPageName(kernel);
  kernel.SetCaption(kLoadBoardField.Below(), board);
  kernel.SetCaption(kPenItem.Below(), device.driver);
  ShowDirectory(kernel, kDataDirectoryField, kernel.GetSystemString(SystemString::kDataDirectory));
  OfferOutputDefaults(kernel, kOutputDirectoryField, kPrefixField,
                      FixedWidth(board, kPrefixLength));
}

void Hub::ShowSettings() {
  const bool is_batch = job.mode == JobMode::kBatch;
  kernel.SetCaption(kJobModeLabel, is_batch ? "BATCH" : "PANEL");
  // BATCH shows a limit of 0, and ChangeFileLimit puts that 0 back when a change is tried in this
  // mode. For PANEL the field is left as it is.
  if (is_batch) ShowKbyteLimit(kernel, kLimitField, 0);

  kernel.SelectMenuItem(job.target.IsPen() ? kPenItem : kPhotoItem);
  PlotterSizeDialog(frame, {.menu = kSheetSizeMenu}).ShowPaperFormats(job.target.kind);
  MarkOutputChannel(kernel, kOutputMenu, job.target.channel);
  MarkPenSpeed(kernel, kPenSpeedMenu, job.pen_speed);
  PrefixItemText(kernel, kPenWidthField.Below(), kPenWidthNameLength,
                 FormatNumber(job.pen_width, 2));

  MarkSwitch(kernel, {kPenOptionAMenu, 10, 12}, job.pen_options.a != 0);
  MarkSwitch(kernel, {kPenOptionBMenu, 9, 10}, job.pen_options.b != 0);
  MarkSwitch(kernel, {kPenOptionCMenu, 10, 13}, job.pen_options.c != 0);
  MarkSwitch(kernel, {kPhotoWaitMenu, 10, 12}, job.waits_for_photoplotter);
  MarkSwitch(kernel, {kOverwriteMenu, 10, 12}, job.overwrites);
  // The pair is off item, then on item. Here the on item has the lower number: true marks item 10,
  // false item 12.
  MarkSwitch(kernel, {kMediaStopMenu, 12, 10}, job.stops_for_media);
}

}  // namespace etchwork::postprocess
