// The printer parameter file, which is named after the printer driver: the printer's resolution and
// its control strings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/raster_printer.h"
#include "platform/file_system.h"

namespace etchwork::plotting::printing {

struct PrinterParameters {
  // The control strings before these two are the printer plot module's.
  static constexpr int kBeforePlot = 6;
  static constexpr int kAfterPlot = 7;
  static constexpr int kStringCount = 8;

  RasterFormat format;
  double x_density = 0;  // Dots an inch, down the paper.
  double y_density = 0;
  double dot_size = 0;  // Mils.
  std::array<std::string, kStringCount> control_strings;
};

std::optional<PrinterParameters> ReadPrinterParameters(FileSystem& files, std::string_view path);

}  // namespace etchwork::plotting::printing
