// The plot programs keep every length on a sheet in inches, and show it in the user's unit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/frame.h"
#include "modules/units.h"

namespace etchwork::postprocess {

// Sheets are drawn at half the board's resolution, so that the largest still fits a word.
inline constexpr int kSheetUnitsPerInch = 500;
inline constexpr double kLargestPanel = 64;  // Inches, each way.

// A place or a size.
struct Inches {
  double x = 0;
  double y = 0;

  static Inches FromMils(Point mils) {
    return {static_cast<double>(mils.x) / kMilsPerInch, static_cast<double>(mils.y) / kMilsPerInch};
  }
  static Inches FromSheetUnits(Point units) {
    return FromMils(units * (kMilsPerInch / kSheetUnitsPerInch));
  }

  bool operator==(const Inches&) const = default;
  Inches operator+(Inches other) const { return {x + other.x, y + other.y}; }
  Inches operator-(Inches other) const { return {x - other.x, y - other.y}; }
  Inches operator*(double factor) const { return {x * factor, y * factor}; }

  Point Rounded() const { return {Round(x), Round(y)}; }
  Point InMils() const { return (*this * kMilsPerInch).Rounded(); }
  Point InSheetUnits() const { return (*this * kSheetUnitsPerInch).Rounded(); }
  bool FitsPanel() const { return std::abs(x) <= kLargestPanel && std::abs(y) <= kLargestPanel; }
};

double TypedInches(const Units& units, double length);
double ShownLength(const Units& units, double inches);

// "inch", or " mm " in the same four characters.
std::string_view UnitWord(const Units& units);

// Asks with the item's caption + "<" + unit + ">- ". Nothing when the user types nothing.
std::optional<double> AskInches(Frame& frame, MenuItem item, std::string_view unit);
std::optional<double> AskInches(Frame& frame, MenuItem item);  // With the UnitWord.

// Asks with the item's caption + " - " for a count or a scale.
std::optional<double> AskValue(Frame& frame, MenuItem item);

// These write into the label under `field`, behind its name: "Xo:", or "s:" for a scale.
void ShowInches(Kernel& kernel, MenuItem field, double inches);
void ShowCount(Kernel& kernel, MenuItem field, int count);
void ShowScale(Kernel& kernel, MenuItem field, double scale);

// A size in both units, as `.012"/ .305mm`; the inches take at least `inch_width` characters.
std::string InchAndMillimetreText(int mils, int inch_width);

}  // namespace etchwork::postprocess
