/*
 * Turns requests to the plot driver, the output device, the spooler and the sort module into
 * service codes with arguments for one binding. Text travels apart from the arguments, through the
 * kernel string: it is put there before the call that uses it and fetched after the call that
 * yields it. Numbers come back in the binding's event fields, which a method must read before it
 * makes another call.
 */
#include "kernel/drivers.h"

#include "kernel/codes/display.h"
#include "kernel/codes/drivers.h"

namespace etchwork {
namespace {

template <typename... Values>
bool DriverControl(Binding& binding, DriverControlCode code, const Values&... values) {
  return binding.Call(Service::kDisplayOp, DisplayCode::kDriverControl, code, values...);
}

// The text is put in place before the number is tested, so a number that does not fit a word, such
// as 70000, gives false without a call but has still replaced the kernel string.
bool StoreItem(Binding& binding, SortCode code, int number, const SortItem& item) {
  binding.PutKernelString(item.text);
  return FitsWord(number) && binding.Call(Service::kCallModule, code, number, item.a, item.b);
}

}  // namespace

bool DriverCalls::LoadModule(SystemString block, std::string_view file) {
  ParameterCalls(binding_).GetSystemString(block);
  // Copied out before the load, because later calls report through the same event fields.
  const int block_number = binding_.event().x;
  binding_.PutKernelString(file);
  return binding_.Call(Service::kLoadModule, block_number);
}

void DriverCalls::DrawToScreen() { DriverControl(binding_, DriverControlCode::kDrawToScreen); }

void DriverCalls::DrawToPlotter() { DriverControl(binding_, DriverControlCode::kDrawToPlotter); }

bool DriverCalls::BeginPlot(int setting) {
  return DriverControl(binding_, DriverControlCode::kBeginPlot, setting);
}

bool DriverCalls::EndPlot() { return DriverControl(binding_, DriverControlCode::kEndPlot); }

bool DriverCalls::SetPlotScale(int scale_in_256ths) {
  // In 256ths, 256 is full size and 128 is half. A scale too large for a word is clamped, not
  // refused.
  return DriverControl(binding_, DriverControlCode::kSetPlotScale, SaturatedWord(scale_in_256ths));
}

void DriverCalls::SetDriverOrigin(Point origin) {
  // Wide carries coordinates that a single word could not hold.
  binding_.Call(Service::kDisplayOp, DisplayCode::kDisplayOp9, Wide{origin.x}, Wide{origin.y});
}

void DriverCalls::SetPlotLineWidth(int width) {
  binding_.Call(Service::kDisplayOp, DisplayCode::kDisplayOp33, width);
}

void DriverCalls::SetSerialPort(const SerialSettings& settings) {
  DriverControl(binding_, DriverControlCode::kSetSerialPort, settings.speed, settings.handshake,
                settings.parity, settings.data_bits);
}

bool DriverCalls::SendDriverString(std::string_view record) {
  binding_.PutKernelString(record);
  return binding_.Call(Service::kSendDriverString);
}

void DriverCalls::SpoolerStart() { binding_.Call(Service::kSpoolerOp, SpoolerCode::kSpoolerStart); }

void DriverCalls::BeginDrain() { binding_.Call(Service::kSpoolerOp, SpoolerCode::kSpoolerOp3); }

std::optional<std::string> DriverCalls::SpoolerPoll() {
  const bool ready = binding_.Ask(Service::kSpoolerOp, SpoolerCode::kSpoolerPoll) != 0;
  // No waiting record gives nullopt, whereas an empty record still comes back as a string.
  if (!ready) return std::nullopt;
  return binding_.GetKernelString();
}

void DriverCalls::PrepareHardCopy() {
  binding_.Call(Service::kDisplayOp, DisplayCode::kDisplayOp20, 0);
}

bool DriverCalls::PrintView(std::string_view header, int lines_per_page) {
  binding_.PutKernelString(header);
  return binding_.Call(Service::kDisplayOp, DisplayCode::kDisplayOp26, lines_per_page);
}

bool DriverCalls::AddItem(int number, const SortItem& item) {
  return StoreItem(binding_, SortCode::kAddItem, number, item);
}

bool DriverCalls::SetItemValues(int number, const SortItem& item) {
  return StoreItem(binding_, SortCode::kSetItemValues, number, item);
}

std::optional<SortItem> DriverCalls::GetItem(int number) {
  // The range test comes first, so a number beyond a word gives nullopt without a call, just as a
  // failed call does.
  if (!FitsWord(number) || !binding_.Call(Service::kCallModule, SortCode::kGetItem, number)) {
    return std::nullopt;
  }
  return SortItem{binding_.GetKernelString(), binding_.event().x, binding_.event().y};
}

void DriverCalls::SortItems(int count) {
  binding_.Call(Service::kCallModule, SortCode::kSortItems, SaturatedWord(count));
}

void DriverCalls::KeepItems(std::string_view list_name, int count) {
  binding_.PutKernelString(list_name);
  binding_.Call(Service::kCallModule, SortCode::kItemFileOp4, count);
}

void DriverCalls::RecallItems(std::string_view list_name, int count) {
  binding_.PutKernelString(list_name);
  binding_.Call(Service::kCallModule, SortCode::kItemFileOp5, count);
}

}  // namespace etchwork
