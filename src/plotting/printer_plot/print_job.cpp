/*
 * Ties the print job to the menus and to the printer. ShowSettings copies layer, style and batch
 * mode from the job to the menus, while PrintCurrentFile takes the directory and the name from the
 * menus and the rest from the job. A printer that is not ready leads through Restart to a new
 * start of the program.
 */
#include "plotting/printer_plot/print_job.h"

#include "modules/menu_items.h"
#include "modules/units.h"
#include "platform/number_text.h"
#include "plotting/generic_format/layer_extensions.h"
#include "postprocess/frame/batch_request.h"
#include "postprocess/frame/menu_loop.h"

namespace etchwork::plotting::printing {
namespace {

// The mode items run downwards: mode 1 is item 17 and mode 4 is item 14.
constexpr int kItemAboveFirstMode = 18;
constexpr int kOneFileItem = 13;
constexpr int kBatchListItem = 11;

}  // namespace

void PrintJob::ShowSettings() {
  kernel.SelectMenuItem(LayerItem(kPrintedLayerMenu, layer));
  kernel.SelectMenuItem({kBatchMenu, batch_mode ? kBatchListItem : kOneFileItem});
  kernel.SelectMenuItem({kPrintModeMenu, kItemAboveFirstMode - static_cast<int>(style.mode)});
  SelectValueItem(kernel, kArtworkKindMenu, style.airgap_artwork);
  SelectValueItem(kernel, kViaReliefMenu, style.via_relief);
  SelectValueItem(kernel, kPadReliefMenu, style.pad_relief);

  kernel.SetCaption(kScaleField.Below(), "s:" + NumberText(style.scale));
  kernel.SetCaption(kAirgapField.Below(), GapText(kernel, style.airgap));
  kernel.SetCaption(kThrupassField.Below(), GapText(kernel, style.thrupass));
}

std::string PrintJob::PlotDirectory() { return FetchMenuItemWord(kernel, kPlotDirectoryField); }

PrintOutcome PrintJob::PrintCurrentFile() {
  const PathPieces file{.directory = PlotDirectory(),
                        .name = ReadItemText(kernel, kPlotNameField.Below()),
                        .extension = LayerExtension(layer)};
  const PrintOutcome outcome = printer.PrintFile(file, style);
  // Callers never see kNotReady: Restart does not return, which is also why nothing is returned at
  // the end.
  if (outcome != PrintOutcome::kNotReady) return outcome;

  frame.speaker.Beep();
  frame.dialogue.ShowNoticeMenu("PRINTER NOT READY !!!! ");
  Restart();
}

void PrintJob::Restart() {
  postprocess::DeleteRequest(frame, postprocess::kPrinterPlotRequest);
  frame.fields.ClearHotFields();
  // Stays last, because nothing after it would run.
  frame.ChainProgram(frame.name());
}

std::string GapText(Kernel& kernel, int mils) {
  return FormatNumber(UnitsSetup(kernel).Shown(mils), 3);
}

}  // namespace etchwork::plotting::printing
