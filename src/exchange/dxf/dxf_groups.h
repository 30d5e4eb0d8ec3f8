// A DXF file is a run of groups, each a line with a code and a line with a value.
#pragma once

#include <string>
#include <string_view>

#include "exchange/export_record.h"

namespace etchwork::exchange::dxf {

// The codes, as they stand in the file.
inline constexpr std::string_view kStart = "  0";
inline constexpr std::string_view kText = "  1";
inline constexpr std::string_view kName = "  2";
inline constexpr std::string_view kDescription = "  3";
inline constexpr std::string_view kLineType = "  6";
inline constexpr std::string_view kLayer = "  8";
inline constexpr std::string_view kVariable = "  9";
inline constexpr std::string_view kX[] = {" 10", " 11", " 12", " 13"};  // Of up to four points.
inline constexpr std::string_view kY[] = {" 20", " 21", " 22", " 23"};
inline constexpr std::string_view kSize = " 40";  // A radius, a height, a length, a first width.
inline constexpr std::string_view kEndWidth = " 41";
inline constexpr std::string_view kScaleX = " 41";
inline constexpr std::string_view kScaleY = " 42";
inline constexpr std::string_view kBulge = " 42";
inline constexpr std::string_view kFirstDash = "  49";
inline constexpr std::string_view kDash = " 49";
inline constexpr std::string_view kAngle = " 50";
inline constexpr std::string_view kEndAngle = " 51";
inline constexpr std::string_view kColour = " 62";
inline constexpr std::string_view kVerticesFollow = "  66";
inline constexpr std::string_view kNumber = " 70";  // Flags, a count or a setting.
inline constexpr std::string_view kMirroring = " 71";
inline constexpr std::string_view kAlignment = " 72";
inline constexpr std::string_view kDashCount = " 73";

// The groups from one kStart up to the next, as a record of the export.
class Groups {
 public:
  Groups(std::string_view start, const ExportUnits& units) : record_(kStart, units) {
    record_.Verbatim(std::string(start));
  }

  Groups& Word(std::string_view code, std::string_view value) {
    Code(code).Verbatim(std::string(value));
    return *this;
  }
  Groups& Digits(std::string_view code, int value) { return Word(code, std::to_string(value)); }
  Groups& Length(std::string_view code, int mils) {
    Code(code).Coordinate(mils);
    return *this;
  }
  Groups& Angle(std::string_view code, int quarter_degrees) {
    Code(code).Angle(quarter_degrees);
    return *this;
  }
  Groups& At(Point point, int index = 0) {
    return Length(kX[index], point.x).Length(kY[index], point.y);
  }
  Groups& AtOrigin() { return Word(kX[0], "0.0").Word(kY[0], "0.0"); }

  const ExportRecord& record() const { return record_; }

 private:
  ExportRecord& Code(std::string_view code) { return record_.Verbatim(std::string(code)); }

  ExportRecord record_;
};

}  // namespace etchwork::exchange::dxf
