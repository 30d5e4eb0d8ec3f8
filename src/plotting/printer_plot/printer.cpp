/*
 * Prints a generic plot file on a raster printer as a series of bands. Load has to run first,
 * because it fetches the parameters and the band size that the scaling and both loops depend on.
 * PrintFile reads and turns the plot, sends the opening control string and has PrintStrip print
 * one strip after another until the plot's y extent is covered. A send or a band that fails ends
 * the strips early, but the closing control string still goes out.
 */
#include "plotting/printer_plot/printer.h"

#include <algorithm>

#include "plotting/printer_plot/plot_picture.h"

namespace etchwork::plotting::printing {
namespace {

constexpr std::string_view kFormFeed = "\f";

}  // namespace

void Printer::Load() {
  Kernel& kernel = frame_.kernel;
  if (!kernel.LoadModule(SystemString::kUtilityModule, kRasterPrinterModule)) {
    GiveUp("Driver: PRINT.BIN missing or defective ");
  }
  const std::string path = kernel.GetSystemString(SystemString::kPrinterDriver) + ".PRM";
  const auto parameters = ReadPrinterParameters(frame_.files, path);
  // GiveUp does not return, so the dereference below is reached only when the parameters were
  // read.
  if (!parameters) GiveUp("Parameter file:" + path + " missing or incorrect");

  parameters_ = *parameters;
  // This band is started only for the size it returns; nothing is painted into it.
  band_size_ = module_.StartBand(parameters_.format, BandGround::kBlank);
  for (int number = 0; number < kModuleControlStrings; ++number) {
    module_.SetControlString(number, parameters_.control_strings[number]);
  }
}

void Printer::GiveUp(std::string_view reason) {
  frame_.speaker.Beep();
  frame_.dialogue.ShowNoticeMenu(reason);
  frame_.ChainProgram("JOVANTIK");
}

PrintOutcome Printer::PrintFile(const PathPieces& file, const PrintStyle& style) {
  Dialogue& dialogue = frame_.dialogue;
  const std::string name = file.name + file.extension;
  const std::string path = file.drive + file.directory + name;

  dialogue.ShowMessage("Scaning for Plot Items in " + name);
  PlotReading reading = ReadGenericPlot(frame_.files.ReadFile(path).value_or(""));
  if (!reading.plot) {
    const bool invalid = reading.fault == PlotFault::kInvalid;
    dialogue.BeepMessage("File " + path + (invalid ? " invalid" : " not found"));
    return PrintOutcome::kUnreadable;
  }
  GenericPlot& plot = *reading.plot;
  // Has to precede any scaling: ScaleFor and the strip count read the size as it is after turning.
  TurnToLandscape(plot);

  const auto& strings = parameters_.control_strings;
  if (!Send(strings[PrinterParameters::kBeforePlot])) return PrintOutcome::kNotReady;
  dialogue.ShowStatusNote(name + " - " + plot.layer_title + "/" + std::string(style.Name()));

  const int last_column = ScaleFor(plot, style).Dot(plot.size).y;
  // The last column is an index and not a count, hence the <= below: with bands 960 dots wide, a
  // last column of 960 still needs a second strip.
  bool printed = true;
  for (int column = 0; printed && column <= last_column; column += band_size_.y) {
    printed = PrintStrip(plot, style, column);
  }
  // Sent outside the test on the strips, so a cancelled plot gets its closing string too.
  const bool closed = Send(strings[PrinterParameters::kAfterPlot]);

  dialogue.ClearMessage();
  return printed && closed ? PrintOutcome::kPrinted : PrintOutcome::kStopped;
}

DotScale Printer::ScaleFor(const GenericPlot& plot, const PrintStyle& style) const {
  double factor = 1.0 / kMilsPerInch;
  if (style.mode == PrintMode::kScaled) {
    factor *= style.scale;
  } else if (style.mode != PrintMode::kArtwork) {
    const int pages = style.mode == PrintMode::kDoublePage ? 2 : 1;
    // The y extent is made to end on the last dot of one or two strips. With a band 961 dots wide
    // and a plot of 8000 mils, one page gives 960 / 8000 = 0.12 dots a mil, whatever the density,
    // since the return below multiplies it back in.
    factor = pages * (band_size_.y - 1) / (plot.size.y * parameters_.y_density);
  }
  return {factor * parameters_.x_density, factor * parameters_.y_density, parameters_.dot_size};
}

// An inch of every page stays free.
int Printer::SheetRows() const {
  // A parameter of 12 at 72 dots an inch gives 11 * 72 = 792 rows. A parameter of 1 or less leaves
  // no rows, and the sheet then counts as one band long.
  const int rows = Round((frame_.kernel.GetParameter(kParamPrinter) - 1) * parameters_.x_density);
  return rows > 0 ? rows : band_size_.x;
}

bool Printer::PrintStrip(const GenericPlot& plot, const PrintStyle& style, int first_column) {
  const DotScale scale = ScaleFor(plot, style);
  const int last_row = scale.Dot(plot.size).x;
  int rows_left = SheetRows();

  for (Point corner{0, first_column}; corner.x <= last_row;) {
    // Tested before a band and not after it, so a sheet that is filled by the plot's last rows is
    // ejected once, by the form feed at the end.
    if (rows_left == 0) {
      if (!Send(kFormFeed)) return false;
      rows_left = SheetRows();
    }

    module_.StartBand(parameters_.format,
                      style.IsAirgapArtwork() ? BandGround::kInked : BandGround::kBlank);
    frame_.dialogue.ShowMessage("IMAGE PROCESSING IN PROGRESS");
    // The window's far corner is inclusive, hence the one dot less each way.
    DotPainter painter(module_, scale, {corner, corner + band_size_ - Point{1, 1}});
    PaintPlot(painter, plot, style);

    frame_.dialogue.ShowMessage("PRINTING IN PROGRESS <SPACE> to CANCEL");
    // The cap makes rows_left end at exactly zero, which the form feed test relies on. With 792
    // rows to a sheet and bands of 100, the eighth band prints 92.
    const int rows = std::min(band_size_.x, rows_left);
    const auto done = module_.PrintBand(rows);
    if (!done) return false;
    corner.x += *done;
    rows_left -= rows;
  }
  return Send(kFormFeed);
}

}  // namespace etchwork::plotting::printing
