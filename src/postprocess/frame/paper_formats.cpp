/*
 * Supplies the sheet sizes and gives the name and the size in inches for the units in use. One bad
 * item rejects the whole parameter file, so entries from the file and the built-in table never
 * mix.
 */
#include "postprocess/frame/paper_formats.h"

#include "modules/settings_file.h"

namespace etchwork::postprocess {
namespace {

// Y comes before X in each row: A4 is 297 across by 210, and A4/P swaps the two.
PaperFormats BuiltInFormats() {
  return {{
      {"  A4", "  A", 210, 8.5, 297, 11},
      {"  A3", "  B", 297, 11, 420, 17},
      {"  A2", "  C", 420, 17, 594, 22},
      {"  A1", "  D", 594, 22, 841, 34},
      {"  A0", "  E", 841, 34, 1189, 44},
      {"  A4/P", "  A/P", 297, 11, 210, 8.5},
  }};
}

}  // namespace

const std::string& PaperFormat::Name(const Units& units) const {
  return units.inches ? inch_name : metric_name;
}

Inches PaperFormat::Size(const Units& units) const {
  if (units.inches) return {x_inches, y_inches};
  return {TypedInches(units, x_millimetres), TypedInches(units, y_millimetres)};
}

PaperFormats ReadPaperFormats(FileSystem& files, PlotKind kind) {
  ItemReader reader(files, kind == PlotKind::kPen ? "PLTFRM.PRM" : "FLMFRM.PRM");
  PaperFormats formats;
  for (PaperFormat& format : formats) {
    // Braces evaluate the reads from left to right, which keeps them in file order.
    format = {reader.Text(),   reader.Text(),   reader.Number(),
              reader.Number(), reader.Number(), reader.Number()};
  }
  return reader.ok() ? formats : BuiltInFormats();
}

}  // namespace etchwork::postprocess
