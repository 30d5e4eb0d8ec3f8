/*
 * Draws strokes, thin lines and swept areas into a band of dots in memory and prints that band
 * through the printer's port. A start call replaces the band and sets its resolution; drawing
 * calls then add to it, with the pen position, the stroke width and the last thin line kept
 * between calls. Printing cuts the band into stripes and sends each in passes, wrapped in control
 * strings that must have been set beforehand.
 */
#include "host/services/print_module.h"

#include <utility>

#include "host/services/call.h"
#include "kernel/codes/raster_printer.h"

namespace etchwork::host {
namespace {

// The control strings that are used.
constexpr int kGraphicsFollow = 0;
constexpr int kFeedOneRow = 1;
constexpr int kFeedToNextStripe = 2;

Point TakeDot(Call& call) { return {call.TakeWide(), call.TakeWide()}; }
Segment TakeLine(Call& call) { return {TakeDot(call), TakeDot(call)}; }

}  // namespace

// cancels_ is declared before port_ and so is initialised first; port_ must copy the member, since
// the parameter has been moved from.
PrintModule::PrintModule(std::function<Result<File>()> open_port, std::function<bool()> cancels)
    : cancels_(std::move(cancels)), port_(std::move(open_port), cancels_) {}

bool PrintModule::Serve(Call& call) {
  switch (call.Take<RasterCode>()) {
    case RasterCode::kStartBand:
      StartBand(call);
      return true;
    case RasterCode::kSetInk:
      band_.SetInk(call.TakeSwitch());
      return true;
    case RasterCode::kSetStrokeWidth:
      // The cast keeps fractions of an inch: 50 mils become 0.05.
      stroke_inches_ = static_cast<double>(call.TakeNumber()) / kMilsPerInch;
      return true;
    case RasterCode::kMoveTo:
      pen_ = TakeDot(call);
      return true;
    case RasterCode::kDrawTo:
      DrawTo(TakeDot(call));
      return true;
    case RasterCode::kThinLine:
      last_thin_line_ = TakeLine(call);
      band_.ThinLine(last_thin_line_);
      return true;
    case RasterCode::kModuleFunction6:
      return PrintBand(call);
    case RasterCode::kModuleFunction7:
      return SetControlString(call.TakeNumber(), call.text);
    case RasterCode::kModuleFunction8:
      // The sweep starts from the line that kThinLine stored; this call does not store its own.
      band_.Sweep(last_thin_line_, TakeLine(call));
      return true;
  }
  return false;
}

void PrintModule::StartBand(Call& call) {
  const int columns = call.TakeNumber();
  columns_per_inch_ = call.TakeNumber();
  band_ = RasterBand(columns, call.TakeNumber() == kInkedBandFlag);
  stroke_inches_ = 0;
  call.event.x = RasterBand::kRows;
  call.event.y = LowWord(columns);
}

void PrintModule::DrawTo(Point to) {
  const double radius = stroke_inches_ / 2;
  // Rows and columns have separate resolutions, so a round pen has two radii in dots: a 0.05 inch
  // stroke at 120 columns an inch reaches 3 columns to each side.
  band_.Stroke({pen_, to}, {radius * RasterBand::kRowsPerInch, radius * columns_per_inch_});
  pen_ = to;
}

bool PrintModule::SetControlString(int number, const std::string& codes) {
  if (number < 0 || number >= kModuleControlStrings) return false;
  control_strings_[number] = codes;
  return true;
}

bool PrintModule::PrintBand(Call& call) {
  int rows = call.TakeNumber();
  // A count out of range prints the whole band.
  if (rows < 1 || rows > RasterBand::kRows) rows = RasterBand::kRows;
  if (cancels_()) return false;

  port_.Start();
  // Counts whole stripes, so it can end above the rows asked for: one row more than a stripe
  // prints two stripes.
  int done = 0;
  while (done < rows && PrintStripe(done)) done += RasterBand::kStripeRows;
  port_.Finish();

  call.event.x = LowWord(done);
  return done >= rows;
}

bool PrintModule::PrintStripe(int top_row) {
  for (int pass = 0; pass < RasterBand::kPasses; ++pass) {
    // The passes interlace, each starting one row lower than the one before. A pass without bytes
    // sends just its feed.
    const std::string columns = band_.PassBytes(top_row + pass);
    std::string bytes;
    if (!columns.empty()) {
      bytes = control_strings_[kGraphicsFollow];
      // The length goes low byte first: 480 columns give 224 and then 1.
      bytes += {static_cast<char>(columns.size()), static_cast<char>(columns.size() >> 8)};
      bytes += columns;
    }
    bytes += control_strings_[pass == RasterBand::kPasses - 1 ? kFeedToNextStripe : kFeedOneRow];
    if (!port_.Send(bytes)) return false;
  }
  return true;
}

}  // namespace etchwork::host
