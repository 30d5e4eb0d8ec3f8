// One record of an exported file, built field by field:
//
//   ExportRecord("500", units).Integer(via.id).ExportPoint(via.at, Reckoning::kRelative)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/geometry.h"
#include "kernel/ids.h"

namespace etchwork::exchange {

// The units that the user chose for a file.
struct ExportUnits {
  bool sizes_in_mm = false;
  bool coordinates_in_mm = false;
  bool relative = false;
  Point origin;  // The lower left corner of the board.

  // Mils as the file has them, with three decimals: ".010", "-12.700".
  std::string SizeText(double mils) const;
  std::string CoordinateText(double mils) const;
};

// Whether a point follows the user's choice of origin, or is absolute in every file.
enum class Reckoning { kAbsolute, kRelative };

class ExportRecord {
 public:
  ExportRecord(std::string_view type, const ExportUnits& units);

  // A name or a word. A comma would shift the fields behind it, and becomes ";".
  ExportRecord& Text(std::string_view text);

  // A text that keeps its commas, since it is read to the end of its line.
  ExportRecord& LineText(std::string_view text);

  // A field that is written exactly as it is given.
  ExportRecord& Verbatim(std::string field);

  ExportRecord& Integer(int value);  // With a blank for its sign.
  template <typename Family>
  ExportRecord& Integer(Id<Family> id) {
    return Integer(id.number());
  }

  ExportRecord& Size(double mils);
  ExportRecord& Coordinate(double mils);
  ExportRecord& Angle(int quarter_degrees);  // In degrees.
  ExportRecord& ExportPoint(Point point, Reckoning reckoning = Reckoning::kAbsolute);

  const std::vector<std::string>& fields() const { return fields_; }

 private:
  const ExportUnits& units_;
  std::vector<std::string> fields_;
};

}  // namespace etchwork::exchange
