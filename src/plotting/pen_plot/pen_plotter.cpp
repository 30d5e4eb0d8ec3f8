/*
 * Sets up the state that the pen plot's commands share, and keeps the menus in step with it. The
 * settings come from the parameter file and from the job stored with the board, and StoreSettings
 * writes both back and then marks the menus. Whether the program is on the sheet hangs on
 * board_view alone: it holds the board's layer states while the sheet is shown, and LeaveSheet
 * restores and empties it.
 */
#include "plotting/pen_plot/pen_plotter.h"

#include "modules/board_name.h"
#include "modules/menu_items.h"
#include "modules/text_silk_defaults.h"
#include "postprocess/frame/drawing_extents.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting::pen_plot {
namespace {

constexpr int kStopItem = 9;
constexpr int kNoStopItem = 8;
constexpr int kOutlineOnItem = 11;
constexpr int kOutlineOffItem = 12;

// Off is item 8, on is 10, component print only is 12 and solder print only is 14.
constexpr int AnnotationItem(Annotation setting) { return 8 + 2 * static_cast<int>(setting); }

}  // namespace

// A job found on the board wins. Without one, the new job takes its channel from pens, so pens
// must stay declared before job in the struct.
PenPlotter::PenPlotter(Frame& frame)
    : frame(frame),
      kernel(frame.kernel),
      start_zoom(postprocess::StartPlotProgram(frame)),
      view(frame, {.menu = kPenViewMenu}),
      sheet_dialog(frame, {.bare_unit = true}),
      device(postprocess::ReadDeviceParameters(frame)),
      pens(ReadPenParameters(frame)),
      job(ReadPlotJob(kernel).value_or(PlotJob{.target = {.channel = pens.channel}})) {
  RebuildTextSilkDefaults(kernel);
  ShowSpecialSymbols();
  frame.LoadMenuFiles("QUILDEN");

  const std::string board = GetFirstPageName(kernel);
  kernel.SetCaption(kLoadBoardField.Below(), board);
  postprocess::OfferOutputDefaults(kernel, kDirectoryField, kNameField, board);
}

std::optional<Box> PenPlotter::Extents() const {
  // The extents are measured on the board's page, and the caller's page is selected again
  // afterwards, so this also works from the sheet.
  const PageId page = kernel.GetCurrentPage().id;
  kernel.SelectPage(kBoardPage);
  const auto box = postprocess::PenPlotExtents(kernel, notes != Annotation::kOff,
                                               dimensions != Annotation::kOff);
  kernel.SelectPage(page);
  return box;
}

void PenPlotter::ShowSpecialSymbols() {
  // The airgap mask is none of this program's business.
  const bool shows_mask = postprocess::IsSymbolShown(kernel, kAirgapMaskSymbol);
  postprocess::ShowSpecialSymbols(kernel);
  postprocess::SetSymbolShown(kernel, kAirgapMaskSymbol, shows_mask);
}

void PenPlotter::ShowSettings() {
  for (const Layer layer : kAllLayers) {
    const bool plotted = pens.Of(layer).plotted;
    // On the sheet the layer list ticks what will be plotted, on the board what is displayed.
    kernel.CheckMenuItem(LayerItem(kLayerListMenu, layer),
                         IsOnSheet() ? plotted : kernel.GetLayerShown(layer).shown);
    kernel.CheckMenuItem(LayerItem(kLayerPensMenu, layer), plotted);
  }

  kernel.SelectMenuItem({kOutlineMenu, pens.outline.plotted ? kOutlineOnItem : kOutlineOffItem});
  SelectValueItem(kernel, kViasMenu, pens.vias.plotted);
  SelectValueItem(kernel, kEntriesMenu, pens.entries.plotted);
  kernel.SelectMenuItem({kNotesMenu, AnnotationItem(notes)});
  kernel.SelectMenuItem({kDimensionsMenu, AnnotationItem(dimensions)});
  kernel.SelectMenuItem({kPenChangeMenu, stops_for_media ? kStopItem : kNoStopItem});

  postprocess::MarkOutputChannel(kernel, kOutputMenu, job.target.channel);
  postprocess::MarkPenSpeed(kernel, kPenSpeedMenu, job.pen_speed);
  postprocess::ShowScale(kernel, kScaleField, job.target.scale);
  postprocess::ShowInches(kernel, kOffsetXField, job.offset.x);
  postprocess::ShowInches(kernel, kOffsetYField, job.offset.y);
  sheet_dialog.ShowSize(job.target.sheet);
}

void PenPlotter::StoreSettings() {
  // The channel also goes into the pen parameters, where the constructor finds it for a board that
  // has no job yet.
  pens.channel = job.target.channel;
  WritePenParameters(frame, pens);
  WritePlotJob(kernel, job);
  ShowSettings();
}

void PenPlotter::LeaveSheet() {
  kernel.SelectPage(kBoardPage);
  // The board's page is selected in either case, but there are layer states to restore only when
  // coming from the sheet.
  if (!IsOnSheet()) return;

  postprocess::RestoreLayerStates(kernel, *board_view);
  // Emptied only after the restore has read it. From here IsOnSheet is false, so a later
  // ShowSettings ticks the displayed layers again.
  board_view.reset();
  ShowSpecialSymbols();
  for (const Layer layer : kAllLayers) {
    kernel.SetMenuItemText(LayerItem(kLayerPensMenu, layer), "");
  }
}

void PenPlotter::ShowBoard() {
  LeaveSheet();
  postprocess::ResetView(view, start_zoom);
  ShowSettings();
  kernel.JumpToMenu(kBoardMenu);
}

}  // namespace etchwork::plotting::pen_plot
