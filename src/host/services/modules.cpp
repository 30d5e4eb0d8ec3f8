// LoadModule and CallModule, and the two services of the output device.
#include <memory>
#include <string>
#include <utility>

#include "host/drivers/gerber_driver.h"
#include "host/drivers/hpgl_driver.h"
#include "host/drivers/vector_driver.h"
#include "host/services/print_module.h"
#include "host/services/route_module.h"
#include "host/services/services.h"
#include "host/services/sort_module.h"
#include "kernel/codes/drivers.h"
#include "kernel/routing_grid.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

// The driver keeps a reference to the loaded modules and looks up the output device for each
// record. Driver and device can thus be loaded in either order or replaced, and a record that
// finds no device is dropped.
template <typename Driver>
void LoadPlotDriver(KernelState& state) {
  LoadedModules& modules = state.modules;
  modules.plot_driver = std::make_unique<Driver>([&modules](std::string_view record) {
    if (modules.output_device) modules.output_device->Send(record);
  });
}

// The settings are read each time the device opens the port, so changed parameters need no reload
// of the module.
Result<File> OpenSerialPort(KernelState& state) {
  if (!state.ports) return Error::kDevice;
  const ParameterStore& parameters = state.parameters;
  return state.ports->OpenSerial(
      {parameters.Get(kParamSerialSpeed), parameters.Get(kParamSerialHandshake),
       parameters.Get(kParamSerialParity), parameters.Get(kParamSerialDataBits)});
}

Result<File> OpenParallelPort(KernelState& state) { return state.files.Create(kPrinterPath); }

bool TakeCancelKey(KernelState& state) { return state.input.TakeKey(KeyOf(' ')); }

// Open is a template parameter so that each port yields a plain function that fits Module::load.
// The device is handed a way to open the port, and both lambdas hold the state by reference, so it
// must outlive the device.
template <Result<File> (*Open)(KernelState&)>
void LoadPort(KernelState& state) {
  state.modules.output_device = std::make_unique<PortDevice>(
      [&state] { return Open(state); }, [&state] { return TakeCancelKey(state); });
}

void LoadSpooler(KernelState& state) { state.modules.output_device = std::make_unique<Spooler>(); }

// The sort, route and print modules share one place, so loading one of them destroys the one
// before, with its state.
void LoadSortModule(KernelState& state) { state.modules.utility = std::make_unique<SortModule>(); }

void LoadRouteModule(KernelState& state) {
  state.modules.utility = std::make_unique<RouteModule>();
}

// This module gets its own way to open the parallel port and does not go through output_device.
void LoadPrintModule(KernelState& state) {
  state.modules.utility = std::make_unique<PrintModule>(
      [&state] { return OpenParallelPort(state); }, [&state] { return TakeCancelKey(state); });
}

void LoadPrinterDriver(KernelState& state) { state.modules.printer_driver = true; }

struct Module {
  std::string_view file;
  void (*load)(KernelState&);
};

// Names must stand here in capitals without blanks, as ServeLoadModule brings the caller's name to
// that form before comparing.
constexpr Module kModules[] = {
    {"TREMOLIN.BIN", LoadPlotDriver<GerberDriver>},
    {"HPGL.BIN", LoadPlotDriver<HpglDriver>},
    {"DORVAK.BIN", LoadPlotDriver<VectorDriver>},
    {"SPOOLER.BIN", LoadSpooler},
    {"SEPRIL.BIN", LoadPort<OpenSerialPort>},
    {"BEXOLT.BIN", LoadPort<OpenParallelPort>},
    {kSortModule, LoadSortModule},
    {kRasterPrinterModule, LoadPrintModule},
    {kRouteModule, LoadRouteModule},
    {"MATRIX.BIN", LoadPrinterDriver},
};

}  // namespace

// The name decides the place; the block number that comes with the call does not matter.
bool ServeLoadModule(KernelState& state, Call& call) {
  std::string name = ToUpper(call.text);
  // Blanks are removed throughout, not just at the end: "hpgl .bin" becomes "HPGL.BIN".
  std::erase(name, ' ');
  for (const Module& module : kModules) {
    if (module.file != name) continue;
    module.load(state);
    return true;
  }
  return false;
}

bool ServeCallModule(KernelState& state, Call& call) {
  return state.modules.utility && state.modules.utility->Serve(call);
}

bool ServeSendDriverString(KernelState& state, Call& call) {
  return state.modules.output_device && state.modules.output_device->Send(call.text);
}

// A missing device counts as nothing to do: starting succeeds and polling reports no record.
bool ServeSpoolerOp(KernelState& state, Call& call) {
  OutputDevice* device = state.modules.output_device.get();
  switch (call.Take<SpoolerCode>()) {
    case SpoolerCode::kSpoolerStart:
      if (device) device->Start();
      return true;
    case SpoolerCode::kSpoolerPoll: {
      // Here a `Status` of 1 says that there is something.
      std::optional<std::string> record = device ? device->Poll() : std::nullopt;
      if (!record) return true;
      call.text = std::move(*record);
      return false;
    }
    case SpoolerCode::kSpoolerOp3:
      return true;
  }
  return false;
}

}  // namespace etchwork::host
