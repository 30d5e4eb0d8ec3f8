// The parameter files that are read without a program around them: the router's memory sizes,
// the dimensioning settings, a printer's parameters and the sheet sizes.

#include "editing/dimensions/dimension_settings.h"
#include "fuzz/harness.h"
#include "plotting/printer_plot/printer_parameters.h"
#include "postprocess/frame/paper_formats.h"
#include "router/tables/memory_parameters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const std::string_view bytes = fuzzing::Bytes(data, size);
  static_cast<void>(router::ParseMemoryParameters(TextReader(std::string(bytes))));
  static_cast<void>(editing::dimensions::ParseDimensionSettings(bytes));

  fuzzing::Drive& drive = fuzzing::TheDrive();
  drive.Put("C:\\FUZZ.PRN", bytes);
  static_cast<void>(plotting::printing::ReadPrinterParameters(drive.files, "C:\\FUZZ.PRN"));
  drive.Put("PLTFRM.PRM", bytes);
  static_cast<void>(postprocess::ReadPaperFormats(drive.files, postprocess::PlotKind::kPen));
  return 0;
}
