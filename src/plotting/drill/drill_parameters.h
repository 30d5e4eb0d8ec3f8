// How the drill tape is written and reported: the settings of "DRILL.PRM".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "modules/frame.h"

namespace etchwork::plotting {

// The numbers of these four are those of the file and of the menus.
enum class TapeChannel { kNone = 0, kSerialPunch = 1, kDiskFile = 2, kParallelPunch = 3 };
enum class CodeSet { kAscii = 0, kEia = 1, kIso = 2 };
enum class SortKind { kDistance = 0, kCoordinate = 1 };
enum class SortAxis { kRowsAlongX = 0, kColumnsAlongY = 1 };

inline constexpr int kMostDigits = 4;  // On each side of the point.

struct NumberFormat {
  bool metric = false;
  int integer_digits = 2;
  int decimal_digits = 4;
  bool omits_leading_zeros = false;  // Else the trailing ones.
};

// How diameters are told to people.
struct ReportFormat {
  int decimals = 3;
  bool inches = true;

  static constexpr ReportFormat For(bool inches) { return {inches ? 3 : 1, inches}; }

  std::string Diameter(int mils) const;
  std::string UnitWord() const;  // Four characters.
};

struct DrillParameters {
  TapeChannel channel = TapeChannel::kNone;
  CodeSet code_set = CodeSet::kAscii;
  NumberFormat numbers;

  bool optimises_path = false;
  SortKind sort_kind = SortKind::kDistance;
  SortAxis sort_axis = SortAxis::kColumnsAlongY;

  int tools_per_magazine = 8;
  int punch_speed = 5;  // For kParamSerialSpeed.

  bool component_holes = true;
  bool marked_via_holes = true;  // Those with kViaDrillClass.
  bool via_holes = true;

  ReportFormat report;
};

// The same as the sixteen numbers of the file, which are also the values of the menu items.
enum DrillField {
  kChannelField,
  kCodeSetField,
  kUnitsField,
  kIntegerDigitsField,
  kDecimalDigitsField,
  kZeroOmissionField,
  kOptimisationField,
  kSortKindField,
  kSortAxisField,
  kMagazineField,
  kPunchSpeedField,
  kComponentHolesField,
  kMarkedViaHolesField,
  kViaHolesField,
  kReportDecimalsField,
  kReportUnitField,
  kDrillFieldCount,
};
using DrillFields = std::array<int, kDrillFieldCount>;

DrillFields ToFields(const DrillParameters& parameters);
std::optional<DrillParameters> FromFields(const DrillFields& fields);  // If all are possible.

// A file that cannot be read gives the defaults, and is written anew with them.
DrillParameters ReadDrillParameters(Frame& frame);
void WriteDrillParameters(Frame& frame, const DrillParameters& parameters);

}  // namespace etchwork::plotting
