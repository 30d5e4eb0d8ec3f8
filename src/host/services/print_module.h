// The calls of PRINT.BIN, over its band of dots and the printer's port.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "host/drivers/loaded_modules.h"
#include "host/drivers/output_device.h"
#include "host/drivers/raster_band.h"
#include "kernel/raster_printer.h"

namespace etchwork::host {

class PrintModule : public UtilityModule {
 public:
  // `cancels` is asked before each band, and while the port takes nothing.
  PrintModule(std::function<Result<File>()> open_port, std::function<bool()> cancels);

  bool Serve(Call& call) override;

 private:
  void StartBand(Call& call);
  void DrawTo(Point to);
  bool SetControlString(int number, const std::string& codes);
  bool PrintBand(Call& call);
  bool PrintStripe(int top_row);

  std::function<bool()> cancels_;
  PortDevice port_;
  std::array<std::string, kModuleControlStrings> control_strings_;

  RasterBand band_;
  int columns_per_inch_ = 0;
  double stroke_inches_ = 0;
  Point pen_;
  Segment last_thin_line_;
};

}  // namespace etchwork::host
