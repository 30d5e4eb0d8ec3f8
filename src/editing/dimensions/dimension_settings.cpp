#include "editing/dimensions/dimension_settings.h"

#include <array>
#include <cmath>

#include "modules/settings_file.h"
#include "platform/number_text.h"

namespace etchwork::editing::dimensions {
namespace {

constexpr int kFileValueCount = 6;
constexpr std::string_view kSettingsFile = "DIM.PRM";

bool IsWholeIn(double value, int least, int most) {
  return value == std::floor(value) && value >= least && value <= most;
}

// An inch at most, and more than nothing.
bool IsArrowMeasure(double inches) { return inches > 0 && inches <= 1; }

}  // namespace

ArrowSize ArrowSizeOf(const DimensionSettings& settings) {
  // The system's reals are single precision, and so are the whole parts taken of them. A typed
  // width can be so thin that the ratio would pass any whole number; such arrows have no width.
  const auto length = static_cast<float>(settings.arrow_length);
  const auto half_width = static_cast<float>(settings.half_width);
  return {.half_width = Truncate(std::floor(kMilsPerInch * half_width)),
          .ratio = Truncate(std::floor(length / half_width))};
}

std::optional<DimensionSettings> ParseDimensionSettings(std::string_view text) {
  TextReader reader{std::string(text)};
  std::array<double, kFileValueCount> values{};
  for (double& value : values) {
    const Result<double> number = reader.ReadNumberItem();
    if (!number) return std::nullopt;
    value = *number;
  }

  const auto [text_size, extra_size, decimals, unit_mark, arrow_length, half_width] = values;
  if (!IsWholeIn(text_size, 1, kLargestTextSize) || !IsWholeIn(extra_size, 1, kLargestTextSize) ||
      !IsWholeIn(decimals, 0, kMostDecimals) || !IsWholeIn(unit_mark, 0, 1) ||
      !IsArrowMeasure(arrow_length) || !IsArrowMeasure(2 * half_width)) {
    return std::nullopt;
  }
  return DimensionSettings{static_cast<int>(text_size),
                           static_cast<int>(extra_size),
                           static_cast<int>(decimals),
                           unit_mark != 0,
                           arrow_length,
                           half_width};
}

std::string FormatDimensionSettings(const DimensionSettings& settings) {
  // Each number as the system prints it, with a blank behind.
  const std::array<std::string, kFileValueCount> numbers = {
      NumberText(settings.text_size),    NumberText(settings.extra_size),
      NumberText(settings.decimals),     NumberText(settings.unit_mark ? 1 : 0),
      NumberText(settings.arrow_length), NumberText(settings.half_width)};
  std::string line;
  for (const std::string& number : numbers) line += (line.empty() ? "" : ",") + number + " ";
  return line + kLineEnd;
}

DimensionSettings ReadDimensionSettings(Frame& frame) {
  ItemReader file(frame.files, ProgramFile(frame.kernel, kSettingsFile));
  if (const auto settings = ParseDimensionSettings(file.Line())) return *settings;
  WriteDimensionSettings(frame, {});
  return {};
}

void WriteDimensionSettings(Frame& frame, const DimensionSettings& settings) {
  KeepSettings(frame.files, ProgramFile(frame.kernel, kSettingsFile),
               FormatDimensionSettings(settings));
}

}  // namespace etchwork::editing::dimensions
