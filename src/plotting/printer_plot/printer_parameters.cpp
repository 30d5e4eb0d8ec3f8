/*
 * Reads the printer parameter file as one sequence of numbers: the raster format, two densities,
 * the dot size, then control strings, each led by its index, up to an end index. An item that is
 * missing or out of range makes the whole result empty.
 */
#include "plotting/printer_plot/printer_parameters.h"

#include "modules/settings_file.h"

namespace etchwork::plotting::printing {
namespace {

constexpr int kEndIndex = PrinterParameters::kStringCount;
constexpr int kGreatestCode = 255;

double ReadDensity(ItemReader& reader) {
  const double density = reader.Number();
  reader.Require(density >= 1 && density <= kGreatestWord);
  return density;
}

std::string ReadControlString(ItemReader& reader) {
  // The count comes first, then one code for each byte: the items 2, 13, 10 give a string of two
  // bytes.
  std::string codes(reader.Integer(0, kTextBufferSize), '\0');
  for (char& code : codes) code = static_cast<char>(reader.Integer(0, kGreatestCode));
  return codes;
}

}  // namespace

std::optional<PrinterParameters> ReadPrinterParameters(FileSystem& files, std::string_view path) {
  ItemReader reader(files, path);
  PrinterParameters printer;
  printer.format.dots_per_inch = reader.Integer();
  printer.format.dots_across = reader.Integer(1);
  printer.x_density = ReadDensity(reader);
  printer.y_density = ReadDensity(reader);
  // The file has millimetres: 0.254 becomes 0.254 / 25.4 * 1000 = 10 mils.
  printer.dot_size = reader.Number() / kMillimetresPerInch * kMilsPerInch;
  reader.Require(printer.dot_size >= 0 && printer.dot_size <= kMilsPerInch);

  for (;;) {
    const int index = reader.Integer(0, kEndIndex);
    // Asked before the index is used. This is the only check here, so it also has to catch a
    // failure among the items read before the loop.
    if (!reader.ok()) return std::nullopt;
    if (index == kEndIndex) return printer;
    // An index that comes twice keeps its later string, and one that never comes keeps an empty
    // string.
    printer.control_strings[index] = ReadControlString(reader);
  }
}

}  // namespace etchwork::plotting::printing
