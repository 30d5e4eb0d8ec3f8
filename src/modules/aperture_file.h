// The aperture table, which gives the photoplotter's D-code for each size: its file (".APT"), the
// file that says which table is in use ("A_PER.PRM"), and its copy in the kernel.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/kernel.h"
#include "platform/file_system.h"

namespace etchwork {

inline constexpr std::string_view kApertureTableExtension = ".APT";

// The D-codes of one size; 0 is none.
struct ApertureCodes {
  int line = 0;
  int round = 0;
  int square = 0;

  bool operator==(const ApertureCodes&) const = default;
  int In(ApertureColumn column) const;
};

// By size in mils. Size 0 has no codes.
using ApertureTable = std::array<ApertureCodes, kLargestAperture + 1>;

// Names come without the extension. A file that lacks its end line gives kPastEnd.
Result<ApertureTable> ReadApertureTable(FileSystem& files, std::string_view name);
Result<void> WriteApertureTable(FileSystem& files, std::string_view name,
                                const ApertureTable& table);

// The kernel's copy. Its usage column is neither read nor written.
ApertureTable GetApertureTable(Kernel& kernel);
void SetApertureTable(Kernel& kernel, const ApertureTable& table);

// The name of the table in use.
std::optional<std::string> ReadApertureSelection(Kernel& kernel, FileSystem& files);
Result<void> WriteApertureSelection(Kernel& kernel, FileSystem& files, std::string_view name);

// For the start of the suite: the plot programs take the table as loaded. When the selected table
// cannot be read the kernel's table stays as it is, and the name and the error are given.
struct UnreadTable {
  std::string name;
  Error error{};
};
std::optional<UnreadTable> LoadSelectedApertureTable(Kernel& kernel, FileSystem& files);

}  // namespace etchwork
