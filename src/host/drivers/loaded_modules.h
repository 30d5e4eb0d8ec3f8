// The four places into which programs load modules. The modules are built into the host, and each
// stays, whatever program runs, until another takes its place.
#pragma once

#include <memory>

#include "host/drivers/output_device.h"
#include "host/drivers/plot_driver.h"

namespace etchwork::host {

class Call;

// What CallModule reaches. Each module has codes of its own.
class UtilityModule {
 public:
  virtual ~UtilityModule() = default;

  virtual bool Serve(Call& call) = 0;
};

struct LoadedModules {
  std::unique_ptr<PlotDriver> plot_driver;
  std::unique_ptr<OutputDevice> output_device;
  std::unique_ptr<UtilityModule> utility;
  bool printer_driver = false;  // There is only one, and it keeps nothing.
};

}  // namespace etchwork::host
