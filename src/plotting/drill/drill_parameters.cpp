/*
 * Carries the drill settings between three forms: the structure that programs use, an array of
 * sixteen integers, and one line of numbers with commas in the settings file. Reading fills the
 * array from the file and turns it into the structure only if each number is possible. Writing
 * takes the way back through ToFields. The position in the array is the only thing that tells one
 * setting from another, so ToFields, FromFields and DrillField must agree on the order.
 */
#include "plotting/drill/drill_parameters.h"

#include <algorithm>

#include "modules/settings_file.h"
#include "modules/units.h"
#include "postprocess/frame/inches.h"

namespace etchwork::plotting {
namespace {

constexpr std::string_view kParametersFile = "DRILL.PRM";
// The only sizes allowed, so a new size has to be added here.
constexpr int kMagazineSizes[] = {1, 6, 8, 10, 12, 14, 16};

struct Range {
  int least;
  int greatest;
};

constexpr Range AllowedRange(int field) {
  switch (field) {
    case kChannelField:
      return {0, static_cast<int>(TapeChannel::kParallelPunch)};
    case kCodeSetField:
      return {0, static_cast<int>(CodeSet::kIso)};
    case kIntegerDigitsField:
    case kDecimalDigitsField:
      return {1, kMostDigits};
    case kMagazineField:
      return {1, std::ranges::max(kMagazineSizes)};
    case kPunchSpeedField:
      return {0, 255};
    case kReportDecimalsField:
      return {1, 3};
    // The remaining fields are switches or choices of two, including both sort fields.
    default:
      return {0, 1};
  }
}

bool ArePossible(const DrillFields& fields) {
  for (int field = 0; field < kDrillFieldCount; ++field) {
    const auto [least, greatest] = AllowedRange(field);
    if (fields[field] < least || fields[field] > greatest) return false;
  }
  // The range alone is not enough for the magazine: 7 lies between 1 and 16 but is not in the
  // list.
  return std::ranges::count(kMagazineSizes, fields[kMagazineField]) != 0;
}

}  // namespace

std::string ReportFormat::Diameter(int mils) const {
  return FormatNumber(Units{.inches = inches}.Shown(mils), decimals);
}

std::string ReportFormat::UnitWord() const {
  return std::string(postprocess::UnitWord({.inches = inches}));
}

// The values stand in the order of DrillField, with switches as 0 or 1. A value put in the wrong
// place would still compile and be kept under another setting.
DrillFields ToFields(const DrillParameters& parameters) {
  return {static_cast<int>(parameters.channel),
          static_cast<int>(parameters.code_set),
          parameters.numbers.metric,
          parameters.numbers.integer_digits,
          parameters.numbers.decimal_digits,
          parameters.numbers.omits_leading_zeros,
          parameters.optimises_path,
          static_cast<int>(parameters.sort_kind),
          static_cast<int>(parameters.sort_axis),
          parameters.tools_per_magazine,
          parameters.punch_speed,
          parameters.component_holes,
          parameters.marked_via_holes,
          parameters.via_holes,
          parameters.report.decimals,
          parameters.report.inches};
}

std::optional<DrillParameters> FromFields(const DrillFields& fields) {
  // The casts to the enumerations below rely on this check, as a cast by itself accepts numbers
  // that have no enumerator.
  if (!ArePossible(fields)) return std::nullopt;

  const auto is_on = [&](DrillField field) { return fields[field] != 0; };
  return DrillParameters{
      .channel = static_cast<TapeChannel>(fields[kChannelField]),
      .code_set = static_cast<CodeSet>(fields[kCodeSetField]),
      .numbers = {is_on(kUnitsField), fields[kIntegerDigitsField], fields[kDecimalDigitsField],
                  is_on(kZeroOmissionField)},
      .optimises_path = is_on(kOptimisationField),
      .sort_kind = static_cast<SortKind>(fields[kSortKindField]),
      .sort_axis = static_cast<SortAxis>(fields[kSortAxisField]),
      .tools_per_magazine = fields[kMagazineField],
      .punch_speed = fields[kPunchSpeedField],
      .component_holes = is_on(kComponentHolesField),
      .marked_via_holes = is_on(kMarkedViaHolesField),
      .via_holes = is_on(kViaHolesField),
      .report = {fields[kReportDecimalsField], is_on(kReportUnitField)},
  };
}

DrillParameters ReadDrillParameters(Frame& frame) {
  ItemReader reader(frame.files, ProgramFile(frame.kernel, kParametersFile));
  DrillFields fields{};
  for (int& field : fields) field = reader.Integer();
  // One impossible number or a failed read discards the whole set; good fields are not rescued.
  // Both tests are needed, because numbers that look possible do not prove that the read
  // succeeded.
  if (const auto parameters = FromFields(fields); parameters && reader.ok()) return *parameters;

  // The report follows the units set up for the board system: three decimals for inches, one
  // otherwise. The tape's own number format keeps its fixed defaults.
  const DrillParameters defaults{.report = ReportFormat::For(UnitsSetup(frame.kernel).inches)};
  WriteDrillParameters(frame, defaults);
  return defaults;
}

void WriteDrillParameters(Frame& frame, const DrillParameters& parameters) {
  std::string line;
  for (const int field : ToFields(parameters)) line += std::to_string(field) + ',';
  // Takes off the comma after the last number. The defaults with a report in inches give
  // "0,0,0,2,4,0,0,0,1,8,5,1,1,1,3,1".
  line.pop_back();
  KeepSettings(frame.files, ProgramFile(frame.kernel, kParametersFile), line + kLineEnd);
}

}  // namespace etchwork::plotting
