// The printer as PESTROVA drives it: through the printer plot module, in bands down the paper and,
// where a plot is wider than the paper, in several strips.
#pragma once

#include <string>

#include "kernel/raster_printer.h"
#include "modules/frame.h"
#include "plotting/generic_format/generic_plot_file.h"
#include "plotting/printer_plot/dot_painter.h"
#include "plotting/printer_plot/print_style.h"
#include "plotting/printer_plot/printer_parameters.h"

namespace etchwork::plotting::printing {

enum class PrintOutcome { kPrinted, kUnreadable, kNotReady, kStopped };

class Printer {
 public:
  explicit Printer(Frame& frame) : frame_(frame), module_(frame.kernel.binding()) {}

  // Due at the start and after every file window, whose sort module takes the same place. Without
  // the module or the parameter file the user is told and sent to the start menu.
  void Load();

  // An unreadable file leaves its message; a plot that was cancelled or failed leaves none.
  PrintOutcome PrintFile(const PathPieces& file, const PrintStyle& style);

 private:
  [[noreturn]] void GiveUp(std::string_view reason);
  DotScale ScaleFor(const GenericPlot& plot, const PrintStyle& style) const;
  int SheetRows() const;
  bool PrintStrip(const GenericPlot& plot, const PrintStyle& style, int first_column);
  bool Send(std::string_view bytes) { return static_cast<bool>(frame_.files.PrintBytes(bytes)); }

  Frame& frame_;
  RasterPrinterCalls module_;
  PrinterParameters parameters_;
  Point band_size_;
};

}  // namespace etchwork::plotting::printing
