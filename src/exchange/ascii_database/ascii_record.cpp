/*
 * Reads a line by eating it from the front: the constructor takes off the type, and each read
 * takes one more field from rest_, so loaders must read fields in file order. Numbers pass through
 * Text and Number, then a conversion that rounds and checks them. A failed check is noted by
 * Refuse, yet a value still comes back, so the loader needs no error path.
 */
#include "exchange/ascii_database/ascii_record.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/number_text.h"

namespace etchwork::exchange {
namespace {

constexpr double kInchesPerMillimetre = 0.03937008;
constexpr int kCoordinateLimit = 2 * kBoardLimit;
constexpr int kLastHoleCategory = 7;
constexpr double kLargestAngle = 360;

// Rounded once, at the end: 2.54 mm is 0.1 inch and gives 100 mils.
int Mils(double length, bool in_mm) {
  return Round((in_mm ? length * kInchesPerMillimetre : length) * kMilsPerInch);
}

// The cap matters because substr throws when it starts past the end.
std::string_view Behind(std::string_view text, std::size_t count) {
  return text.substr(std::min(count, text.size()));
}

}  // namespace

AsciiRecord::AsciiRecord(std::string_view line, const ExportUnits& units)
    : type_(static_cast<RecordType>(Truncate(TextValue(line.substr(0, kTypeLength))))),
      is_header_(line.starts_with("000")),
      rest_(Behind(line, kTypeLength + 1)),
      units_(units) {}

// "12,,7" gives "12", an empty field and "7", and from then on empty fields.
std::string_view AsciiRecord::Text() {
  const std::string_view field = rest_.substr(0, rest_.find(','));
  rest_ = Behind(rest_, field.size() + 1);
  return field;
}

// Commas are kept as part of the text, and later reads find nothing.
std::string_view AsciiRecord::RestOfLine() { return std::exchange(rest_, {}); }

void AsciiRecord::Skip() { Text(); }

double AsciiRecord::Number() { return TextValue(Text()); }

int AsciiRecord::Integer() { return AsInteger(Number()); }

int AsciiRecord::Size() { return AsSize(Number()); }

int AsciiRecord::ImportLength() { return Coordinate(kBoardLimit); }

Point AsciiRecord::ImportPoint(Reckoning reckoning) {
  // Braces guarantee that x is read before y.
  Point point{Coordinate(kCoordinateLimit), Coordinate(kCoordinateLimit)};
  if (reckoning == Reckoning::kRelative && units_.relative) {
    point += units_.origin;
    // A relative point can only be held against the board once the origin is added.
    Require(kBoardArea.Contains(point), LoadError::kCoordinates);
  }
  return point;
}

PadSizes AsciiRecord::ImportSizes() {
  PadSizes sizes;
  // The order of this list is the order of the fields. Sizes are clamped, not refused: 300 mils
  // becomes 255.
  for (int* size : {&sizes.component_mask, &sizes.component_layer, &sizes.middle_layers,
                    &sizes.solder_layer, &sizes.solder_mask, &sizes.hole}) {
    *size = std::clamp(Size(), 0, kLargestSize);
  }
  const int category = Round(Number());
  sizes.hole_category = category >= 0 && category <= kLastHoleCategory ? category : 0;
  return sizes;
}

int AsciiRecord::Angle() {
  const double degrees = Number();
  Require(degrees <= kLargestAngle, LoadError::kAngle);
  // 90 degrees becomes 360, and a full turn 1440.
  return AsInteger(4 * degrees);
}

TextStyle AsciiRecord::Style() { return {LayerOf(Integer()), Integer(), Integer()}; }

int AsciiRecord::AsInteger(double number) {
  const int value = Round(number);
  Require(FitsWord(value), LoadError::kRecordFormat);
  return SaturatedWord(value);
}

int AsciiRecord::AsSize(double number) const { return Mils(number, units_.sizes_in_mm); }

void AsciiRecord::Refuse(LoadError error) {
  // The message is put together now, with the current prefix, and later refusals leave it alone.
  if (!refusal_) refusal_ = {error, error_prefix_ + std::string(ErrorText(error))};
}

int AsciiRecord::Coordinate(int limit) {
  const int mils = Mils(Number(), units_.coordinates_in_mm);
  Require(std::abs(mils) <= limit, LoadError::kCoordinates);
  return SaturatedWord(mils);
}

}  // namespace etchwork::exchange
