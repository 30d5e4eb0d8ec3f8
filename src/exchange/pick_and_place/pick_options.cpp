/*
 * Stores the options as one line of ten flags, the unit, the origin and then the eight columns,
 * and reads them back in that order.
 */
#include "exchange/pick_and_place/pick_options.h"

#include <string>

#include "modules/settings_file.h"

namespace etchwork::exchange {
namespace {

constexpr std::string_view kOptionFile = "TOLVIK.PRM";

}  // namespace

PickOptions ReadPickOptions(Frame& frame) {
  ItemReader file(frame.files, ProgramFile(frame.kernel, kOptionFile));
  PickOptions options;
  options.in_mm = file.Flag();
  options.relative = file.Flag();
  for (bool& column : options.columns) column = file.Flag();
  // One test after the last flag covers all the reads. The options may be half filled by then, so
  // the defaults are returned instead.
  if (file.ok()) return options;

  WritePickOptions(frame, {});
  return {};
}

void WritePickOptions(Frame& frame, const PickOptions& options) {
  // The defaults give "0,1,1,1,0,0,1,0,0,1".
  std::string line = std::to_string(options.in_mm) + "," + std::to_string(options.relative);
  for (const bool column : options.columns) line += column ? ",1" : ",0";
  KeepSettings(frame.files, ProgramFile(frame.kernel, kOptionFile), line + kLineEnd);
}

}  // namespace etchwork::exchange
