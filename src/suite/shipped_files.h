// The files that come with the suite, and their way to drive C:.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace etchwork {

// Beside an installed program, or else in the source tree that it was built from.
std::filesystem::path ShippedDirectory();

// Makes the home and what is missing in it. The menu sets belong to the programs and are refreshed;
// no other file is overwritten. Gives the complaint, if it could not be done.
[[nodiscard]] std::optional<std::string> FurnishHome(const std::filesystem::path& home,
                                                     const std::filesystem::path& shipped);

}  // namespace etchwork
