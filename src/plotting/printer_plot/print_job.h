// What PESTROVA's commands work on: the printer, and the file and style that the menus show.
#pragma once

#include <string>

#include "modules/frame.h"
#include "plotting/printer_plot/print_style.h"
#include "plotting/printer_plot/printer.h"

namespace etchwork::plotting::printing {

inline constexpr int kArtworkKindMenu = 4;
inline constexpr int kViaReliefMenu = 5;
inline constexpr int kPadReliefMenu = 6;
inline constexpr int kBatchMenu = 9;
inline constexpr int kPrintMenu = 20;
inline constexpr int kPrintModeMenu = 21;
inline constexpr int kPrintedLayerMenu = 102;

inline constexpr MenuItem kPlotDirectoryField{kPrintMenu, 7};
inline constexpr MenuItem kPlotNameField{kPrintMenu, 5};
inline constexpr MenuItem kBatchListField{kBatchMenu, 9};
inline constexpr MenuItem kScaleField{kPrintModeMenu, 13};
inline constexpr MenuItem kAirgapField{kPrintModeMenu, 5};
inline constexpr MenuItem kThrupassField{kPrintModeMenu, 3};

// The directory and the two names live in the menus, and so outlast a restart.
struct PrintJob {
  explicit PrintJob(Frame& frame) : frame(frame) {}

  void ShowSettings();
  std::string PlotDirectory();

  // Prints the file that the menus show. A printer that is not ready restarts the program.
  PrintOutcome PrintCurrentFile();

  // Gives up a request too, or the new start would take it up again.
  [[noreturn]] void Restart();

  Frame& frame;
  Kernel& kernel = frame.kernel;
  Printer printer{frame};
  Layer layer = Layer::kComponentPrint;
  PrintStyle style;
  bool batch_mode = false;
};

// An airgap or a thrupass in the unit in use.
std::string GapText(Kernel& kernel, int mils);

}  // namespace etchwork::plotting::printing
