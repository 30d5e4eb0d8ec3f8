/*
 * Lets the user choose an aperture table file, and loads a table by name into the kernel.
 */
#include "postprocess/frame/table_choice.h"

#include <tuple>

#include "modules/aperture_file.h"
#include "modules/file_window.h"

namespace etchwork::postprocess {

std::optional<std::string> SelectTableFile(Frame& frame, std::string_view title) {
  return SelectFile(frame, {.title = std::string(title),
                            .extension = std::string(kApertureTableExtension),
                            .action = "Select "});
}

// The kernel's table is replaced only after the file has been read, so a read error leaves the old
// one in use. Failure to store the selection is not reported.
Result<void> UseApertureTable(Frame& frame, std::string_view name) {
  const auto table = ReadApertureTable(frame.files, name);
  if (!table) return table.error();

  SetApertureTable(frame.kernel, *table);
  std::ignore = WriteApertureSelection(frame.kernel, frame.files, name);  // It holds for this run.
  return {};
}

}  // namespace etchwork::postprocess
