/*
 * Serves the DisplayOp codes that keep work lists, grids, text sizes and apertures, and those that
 * drive the plotter, serial port and printer. The two Serve functions take a sub-code and pass the
 * rest of the call on, while the table functions and PrintView are called straight from
 * ServeDisplayOp. Answers go back in the event's x and y, and the returned bool tells whether the
 * call succeeded. Arguments are consumed as they are taken, so the order of the Take calls is the
 * order the caller passes them in.
 */
#include "host/services/display_settings.h"

#include <algorithm>
#include <cstdint>

#include "host/drivers/matrix_printer.h"
#include "host/screen/painting/view_painter.h"
#include "host/services/screen_capture.h"
#include "host/services/slots.h"
#include "kernel/codes/display.h"

namespace etchwork::host {
namespace {

constexpr int kFirstPen = 1;

// A missing value answers 0 and fails, so a caller can tell it from a stored 0 only by the status.
bool Answer(Call& call, std::optional<int> value) {
  call.event.x = LowWord(value.value_or(0));
  return value.has_value();
}

// Gives the used share in 65536ths: 50 of 200 makes 16384. A full store would make 65536, which no
// longer fits a word, hence the cap at 65535. An empty room is divided as 1, and the 64-bit factor
// keeps the product from overflowing.
int MemoryUse(const SymbolStore& symbols) {
  constexpr std::int64_t kWhole = 0x10000;
  return std::min(kWhole * symbols.used() / std::max(symbols.room(), 1), kWhole - 1);
}

bool SnapPoint(Call& call) {
  const Point origin = call.TakePoint();
  const Point point = call.TakePoint();
  const Point snapped = Snapped(point, call.TakeNumber(), origin);
  call.event.x = SaturatedWord(snapped.x);
  call.event.y = SaturatedWord(snapped.y);
  return true;
}

bool SetGridEntry(GridTable& grids, Call& call) {
  // Taken in its own statement because C++ leaves the order of evaluating function arguments open.
  const int index = call.TakeNumber();
  return grids.Set(index, call.TakeNumber());
}

bool BeginPlot(KernelState& state, Call& call) {
  // Each plot starts with the first pen, since Plot skips shapes of colour 0.
  state.drawing.colour = kFirstPen;
  state.modules.plot_driver->BeginPlot(call.TakeNumber(), state.tables.apertures);
  return true;
}

bool EndPlot(LoadedModules& modules) {
  modules.plot_driver->EndPlot();
  // The output device is optional; without one, ending the driver's plot is enough.
  if (modules.output_device) modules.output_device->Finish();
  return true;
}

bool SetPlotScale(KernelState& state, Call& call) {
  state.modules.plot_driver->SetScale(call.TakeNumber());
  state.parameters.Set(kParamPlotDriverStatus, 0);  // None of ours counts from the sheet's centre.
  return true;
}

// The loop order is the argument order: speed, handshake, parity, data bits.
bool SetSerialPort(ParameterStore& parameters, Call& call) {
  for (const ByteParameter setting :
       {kParamSerialSpeed, kParamSerialHandshake, kParamSerialParity, kParamSerialDataBits}) {
    parameters.Set(setting, call.TakeNumber());
  }
  return true;
}

}  // namespace

// The work lists go through the same slot functions as other slot stores, but live in
// `work_lists`, apart from `slots`.
bool ServeDisplaySettingOp(KernelState& state, Call& call) {
  using enum DisplaySettingCode;
  switch (call.Take<DisplaySettingCode>()) {
    case kCreateWorkList:
      return CreateSlot(state.work_lists, call);
    case kGetWorkElement:
      return GetSlotElement(state.work_lists, call);
    case kSetWorkElement:
      return SetSlotElement(state.work_lists, call);
    case kDeleteWorkElement:
      return DeleteSlotElement(state.work_lists, call);
    case kDeleteWorkList:
      return DeleteSlot(state.work_lists, call);
    case kInsertWorkElement:
      return InsertWorkElement(state.work_lists, call);
    case kFindWorkElement:
      return FindSlotElement(state.work_lists, call);
    case kGetMemoryUse:
      return Answer(call, MemoryUse(state.database.symbols));
    case kSnapPoint:
      return SnapPoint(call);
    case kSetDirectColour:
      state.drawing.colour = call.TakeNumber();
      return true;
    case kSetGridEntry:
      return SetGridEntry(state.tables.grids, call);
    case kGetGridEntry:
      return Answer(call, state.tables.grids.Get(call.TakeNumber()));
  }
  return false;
}

bool ServeDriverControl(KernelState& state, Call& call) {
  using enum DriverControlCode;
  // The plot cases test this before anything else, so without a driver they fail with no argument
  // taken and no null pointer followed.
  const bool loaded = state.modules.plot_driver != nullptr;
  switch (const auto code = call.Take<DriverControlCode>()) {
    case kDrawToScreen:
    case kDrawToPlotter:
      // Needs no driver: the target can be the plotter with none loaded, and Plot then drops what
      // is drawn.
      state.drawing.plotting = code == kDrawToPlotter;
      return true;
    case kBeginPlot:
      return loaded && BeginPlot(state, call);
    case kEndPlot:
      return loaded && EndPlot(state.modules);
    case kSetPlotScale:
      return loaded && SetPlotScale(state, call);
    case kSetSerialPort:
      return SetSerialPort(state.parameters, call);
  }
  return false;
}

bool GetTextSize(const TextSizeTable& table, Call& call) {
  const std::optional<TextSize> size = table.Get(call.TakeNumber());
  call.event.x = LowWord(size ? size->width_code : 0);
  call.event.y = LowWord(size ? size->height_code : 0);
  return size.has_value();
}

bool SetTextSize(TextSizeTable& table, Call& call) {
  const int size = call.TakeNumber();
  // Inside braces the two codes are taken left to right, after the size: (3, 7, 9) puts 7 and 9
  // into entry 3.
  return table.Set(size, {call.TakeNumber(), call.TakeNumber()});
}

bool GetApertureEntry(const ApertureTable& table, Call& call) {
  const int size = call.TakeNumber();
  return Answer(call, table.Get(size, call.Take<ApertureColumn>()));
}

bool SetApertureEntry(ApertureTable& table, Call& call) {
  const int size = call.TakeNumber();
  const auto column = call.Take<ApertureColumn>();
  return table.Set(size, column, call.TakeNumber());
}

// The reverse of GetApertureEntry: it takes a code and a column and answers with the size.
bool FindApertureCode(const ApertureTable& table, Call& call) {
  const int d_code = call.TakeNumber();
  return Answer(call, table.SizeOf(d_code, call.Take<ApertureColumn>()));
}

bool PrintView(KernelState& state, Call& call) {
  // Checked first, so that no view is captured when there is nothing to print it with.
  if (!state.modules.printer_driver) return false;
  const std::string page = HardCopy(call.text, call.TakeNumber(), InkedPixels(CaptureView(state)));
  return static_cast<bool>(state.files.PrintBytes(page));
}

}  // namespace etchwork::host
