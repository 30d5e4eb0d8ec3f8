/*
 * Loads the modules that a plot target needs and polls the spooler until the machine is in the
 * wanted state. For a pen plot, the result of ReadDeviceParameters goes into LoadPlotModules,
 * which loads the driver, then the output device, and then sets the serial port if there are
 * settings for it. The first module that fails to load ends the sequence with a message and false.
 */
#include "postprocess/frame/plot_modules.h"

#include "modules/settings_file.h"

namespace etchwork::postprocess {
namespace {

constexpr int kSerialInterface = 3;
constexpr int kUnusedDeviceValues = 5;

constexpr std::string_view kPhotoplotterDriver = "TREMOLIN.BIN";
// In the order of the channel numbers, which index it.
constexpr std::string_view kOutputDevices[] = {"SPOOLER.BIN", "SEPRIL.BIN", "BEXOLT.BIN"};

bool LoadOrComplain(Frame& frame, SystemString block, std::string_view module) {
  if (frame.kernel.LoadModule(block, module)) return true;
  frame.dialogue.ShowMessage("Driver: " + std::string(module) + " not found or invalid");
  return false;
}

bool IsStillReady(Kernel& kernel) {
  constexpr int kPolls = 2000;
  // These 1999 polls have their answers dropped, and the 2000th, below, alone decides.
  for (int poll = 1; poll < kPolls; ++poll) kernel.SpoolerPoll();
  return kernel.SpoolerPoll().has_value();
}

}  // namespace

DeviceParameters ReadDeviceParameters(Frame& frame) {
  DeviceParameters device{frame.kernel.GetSystemString(SystemString::kPlotDriver)};

  ItemReader reader(frame.files, device.driver + ".PRM");
  const int interface = reader.Integer();
  const SerialSettings settings{reader.Integer(), reader.Integer(), reader.Integer(),
                                reader.Integer()};
  // The values are dropped, but reading them lets ok() cover them too: a file that ends before
  // them gives no serial settings.
  for (int value = 0; value < kUnusedDeviceValues; ++value) reader.Integer();

  if (reader.ok() && interface == kSerialInterface) device.serial = settings;
  return device;
}

bool LoadPlotModules(Frame& frame, const PlotTarget& target, const DeviceParameters& device) {
  if (!target.IsPen()) {
    return LoadOrComplain(frame, SystemString::kPlotDriver, kPhotoplotterDriver) &&
           LoadOutputDevice(frame, target.channel);
  }

  if (!LoadOrComplain(frame, SystemString::kPlotDriver, device.driver + ".BIN")) return false;

  // The driver answers its first scale by saying where it counts from.
  frame.kernel.SetParameter(kParamPlotDriverStatus, 0);
  // The status is zeroed before this call, so that an answer found there afterwards is not left
  // over from an earlier driver.
  frame.kernel.SetPlotScale(kFullPlotScale);

  if (!LoadOutputDevice(frame, target.channel)) return false;
  if (device.serial) frame.kernel.SetSerialPort(*device.serial);
  return true;
}

bool LoadOutputDevice(Frame& frame, OutputChannel channel) {
  return LoadOrComplain(frame, SystemString::kOutputDevice,
                        kOutputDevices[static_cast<int>(channel)]);
}

// An empty spooler poll means that the plotter is not ready yet. The event poll inside the loop,
// with menus off, gives the function-key trap its chance to run.
void WaitPlotterReady(Frame& frame, std::string_view request) {
  frame.dialogue.ShowMessage(request);
  frame.kernel.SpoolerStart();
  while (!frame.kernel.SpoolerPoll()) frame.kernel.PollEvent({.menus = false});
}

void WaitPhotoplotterNotReady(Frame& frame) {
  frame.dialogue.ShowStatusNote("Waiting for photoplotter NOT READY");
  // Each round makes 2000 spooler polls, then beeps and sends the driver one "*".
  while (IsStillReady(frame.kernel)) {
    frame.speaker.Beep();
    frame.kernel.SendDriverString("*");
    frame.kernel.PollEvent({.menus = false});
  }
}

}  // namespace etchwork::postprocess
