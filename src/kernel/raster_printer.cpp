/*
 * Each operation becomes a module call with its own code, and answers are picked out of the event
 * fields that the binding shares between calls. They must therefore be read before the next call
 * overwrites them. A band is started first, then drawn with the current ink and stroke width, then
 * printed.
 */
#include "kernel/raster_printer.h"

#include "kernel/codes/raster_printer.h"

namespace etchwork {
namespace {

void CallWithLine(Binding& binding, RasterCode code, Point from, Point to) {
  binding.Call(Service::kCallModule, code, Wide{from.x}, Wide{from.y}, Wide{to.x}, Wide{to.y});
}

}  // namespace

void RasterPrinterCalls::SetControlString(int number, std::string_view codes) {
  // The call carries just the number; the codes travel in the kernel's text buffer, which must be
  // filled first.
  binding_.PutKernelString(codes);
  binding_.Call(Service::kCallModule, RasterCode::kModuleFunction7, number);
}

Point RasterPrinterCalls::StartBand(const RasterFormat& format, BandGround ground) {
  binding_.Call(Service::kCallModule, RasterCode::kStartBand, format.dots_across,
                format.dots_per_inch, ground == BandGround::kInked ? kInkedBandFlag : 0);
  return {binding_.event().x, binding_.event().y};
}

void RasterPrinterCalls::SetInk(bool ink) {
  binding_.Call(Service::kCallModule, RasterCode::kSetInk, ink);
}

void RasterPrinterCalls::SetStrokeWidth(int mils_on_paper) {
  // A width beyond the range of a word is held at the limit instead of wrapping round.
  binding_.Call(Service::kCallModule, RasterCode::kSetStrokeWidth, SaturatedWord(mils_on_paper));
}

void RasterPrinterCalls::MoveTo(Point to) {
  binding_.Call(Service::kCallModule, RasterCode::kMoveTo, Wide{to.x}, Wide{to.y});
}

void RasterPrinterCalls::DrawTo(Point to) {
  binding_.Call(Service::kCallModule, RasterCode::kDrawTo, Wide{to.x}, Wide{to.y});
}

void RasterPrinterCalls::ThinLine(Point from, Point to) {
  CallWithLine(binding_, RasterCode::kThinLine, from, to);
}

void RasterPrinterCalls::SweepLine(Point from, Point to) {
  CallWithLine(binding_, RasterCode::kModuleFunction8, from, to);
}

std::optional<int> RasterPrinterCalls::PrintBand(int rows) {
  // The row count in `x` is read after a successful call alone, so a failure can't pass for a
  // number of rows.
  if (!binding_.Call(Service::kCallModule, RasterCode::kModuleFunction6, rows)) return std::nullopt;
  return binding_.event().x;
}

}  // namespace etchwork
