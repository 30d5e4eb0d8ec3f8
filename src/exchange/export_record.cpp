/*
 * Turns values into the text fields of a record, applying the units that the user chose. The typed
 * methods format their value and pass it to Verbatim, while texts go through LineText, which
 * replaces characters that would break the line. Each method returns the record, so that calls can
 * be chained, and the order of the calls is the order of the fields.
 */
#include "exchange/export_record.h"

#include <algorithm>
#include <utility>

#include "modules/units.h"
#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

constexpr int kDecimals = 3;
// Only a reservation; a record may have more fields.
constexpr int kUsualFieldCount = 12;

std::string LengthText(double mils, bool in_mm) {
  // In millimetres 500 mils become 0.5 inches and then "12.700".
  const double inches = mils / kMilsPerInch;
  return FormatNumber(in_mm ? inches * kMillimetresPerInch : inches, kDecimals);
}

// Whether a reader takes it for the end of the line, or of the file.
bool EndsLine(char character) {
  return character == '\r' || character == '\n' || character == '\x1A';
}

}  // namespace

std::string ExportUnits::SizeText(double mils) const { return LengthText(mils, sizes_in_mm); }

std::string ExportUnits::CoordinateText(double mils) const {
  return LengthText(mils, coordinates_in_mm);
}

// The record keeps a reference to the units, so they must outlive it.
ExportRecord::ExportRecord(std::string_view type, const ExportUnits& units) : units_(units) {
  fields_.reserve(kUsualFieldCount);
  fields_.emplace_back(type);
}

ExportRecord& ExportRecord::Text(std::string_view text) {
  // LineText appends the field, which is then the last one and can be altered in place: "A,B" ends
  // as "A;B".
  LineText(text);
  std::ranges::replace(fields_.back(), ',', ';');
  return *this;
}

ExportRecord& ExportRecord::LineText(std::string_view text) {
  std::ranges::replace_if(fields_.emplace_back(text), EndsLine, ' ');
  return *this;
}

ExportRecord& ExportRecord::Verbatim(std::string field) {
  fields_.push_back(std::move(field));
  return *this;
}

ExportRecord& ExportRecord::Integer(int value) { return Verbatim(NumberText(value)); }

ExportRecord& ExportRecord::Size(double mils) { return Verbatim(units_.SizeText(mils)); }

ExportRecord& ExportRecord::Coordinate(double mils) {
  return Verbatim(units_.CoordinateText(mils));
}

ExportRecord& ExportRecord::Angle(int quarter_degrees) {
  // Dividing by 4.0 keeps the fraction: 90 gives 22.5 degrees.
  return Verbatim(NumberText(quarter_degrees / 4.0));
}

ExportRecord& ExportRecord::ExportPoint(Point point, Reckoning reckoning) {
  // The origin is taken off only if both the caller and the user ask for it: (1500, 900) with the
  // origin (500, 400) gives 1000 and 500.
  if (reckoning == Reckoning::kRelative && units_.relative) point -= units_.origin;
  return Coordinate(point.x).Coordinate(point.y);
}

}  // namespace etchwork::exchange
