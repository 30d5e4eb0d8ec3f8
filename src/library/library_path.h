// From the name of a symbol or a device to its file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace etchwork::library {

inline constexpr std::string_view kDeviceExtension = ".DEV";

// Nothing for a name that would lead out of the directory, or stand for several files.
inline std::optional<std::string> LibraryPath(std::string_view directory, std::string_view name,
                                              std::string_view extension) {
  if (!IsPlainName(name) || name.find_first_of("*?") != std::string_view::npos) return std::nullopt;
  return std::string(directory).append(name).append(extension);
}

}  // namespace etchwork::library
