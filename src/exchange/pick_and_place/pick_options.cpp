#include "exchange/pick_and_place/pick_options.h"

#include <optional>
#include <string>

#include "modules/settings_file.h"

namespace etchwork::exchange {
namespace {

constexpr std::string_view kOptionFile = "TOLVIK.PRM";

std::optional<PickOptions> ParseOptions(TextReader& text) {
  const auto read = [&text](bool& flag) {
    const Result<int> number = text.ReadIntegerItem();
    flag = number.value_or(0) != 0;
    return static_cast<bool>(number);
  };

  PickOptions options;
  if (!read(options.in_mm) || !read(options.relative)) return std::nullopt;
  for (bool& column : options.columns) {
    if (!read(column)) return std::nullopt;
  }
  return options;
}

}  // namespace

PickOptions ReadPickOptions(Frame& frame) {
  Result<TextReader> text = frame.files.OpenText(ProgramFile(frame.kernel, kOptionFile));
  if (const auto options = text ? ParseOptions(*text) : std::nullopt) return *options;
  WritePickOptions(frame, {});
  return {};
}

void WritePickOptions(Frame& frame, const PickOptions& options) {
  std::string line = std::to_string(options.in_mm) + "," + std::to_string(options.relative);
  for (const bool column : options.columns) line += column ? ",1" : ",0";

  // Choices that cannot be kept are no reason to hold the user up.
  static_cast<void>(
      frame.files.ReplaceFile(ProgramFile(frame.kernel, kOptionFile), line + kLineEnd));
}

}  // namespace etchwork::exchange
