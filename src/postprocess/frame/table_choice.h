// Lets the user choose the aperture table among the files of the current directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/frame.h"

namespace etchwork::postprocess {

inline constexpr std::string_view kCurrentTableTitle = "Select Current Aperture Table file:";

// Shown in place of the name of a table that cannot be read.
inline constexpr char kUnreadableTable[] = "undef.";

// The name that was picked; nothing for a cancel.
std::optional<std::string> SelectTableFile(Frame& frame, std::string_view title);

// Loads the table into the kernel and records it as the one in use. A failure changes neither, so
// that the two always agree.
Result<void> UseApertureTable(Frame& frame, std::string_view name);

}  // namespace etchwork::postprocess
