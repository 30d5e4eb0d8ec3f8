#include "suite/shipped_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/drives.h"
#include "platform/linux_files.h"
#include "platform/text.h"

namespace etchwork {
namespace {

namespace fs = std::filesystem;

using Complaint = std::optional<std::string>;

constexpr std::string_view kMenuSetFolder = "menus";

enum class OldFile { kKeep, kRefresh };

// Only 8.3 names in capitals are for drive C:, which leaves out a README.md or a script.
std::vector<fs::directory_entry> EntriesToShip(const fs::path& directory) {
  std::vector<fs::directory_entry> entries;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, ignored)) {
    const std::string name = entry.path().filename();
    if (IsDosName(name) && name == ToUpper(name)) entries.push_back(entry);
  }
  return entries;
}

Complaint CannotWrite(Drives& drives, const std::string& path) {
  return drives.LinuxPath(path).value_or(path).string() + ": cannot be written";
}

// An entry that the programs cannot see, such as a link, is the user's and stays as it is.
bool IsTaken(Drives& drives, const std::string& path) {
  const Result<fs::path> place = drives.LinuxPath(path);
  std::error_code ignored;
  return !place || fs::exists(fs::symlink_status(*place, ignored));
}

Complaint MakeDirectory(Drives& drives, const std::string& path) {
  std::error_code error;
  if (!IsTaken(drives, path)) fs::create_directory(*drives.LinuxPath(path), error);
  return error ? CannotWrite(drives, path) : std::nullopt;
}

Complaint ShipFile(const fs::path& source, Drives& drives, const std::string& path, OldFile old) {
  const bool is_taken = IsTaken(drives, path);
  if (is_taken && old == OldFile::kKeep) return std::nullopt;

  const Result<std::string> bytes = LinuxFiles().ReadFile(source.native());
  if (!bytes) return source.string() + ": cannot be read";
  if (is_taken && drives.ReadFile(path).value_or("") == *bytes) return std::nullopt;
  if (drives.WriteFile(path, *bytes)) return std::nullopt;

  // Half a file would pass for the user's own at the next start.
  static_cast<void>(drives.Remove(path));
  return CannotWrite(drives, path);
}

Complaint ShipDirectory(const fs::path& source, Drives& drives, const std::string& directory,
                        OldFile old) {
  for (const fs::directory_entry& entry : EntriesToShip(source)) {
    const std::string path = directory + entry.path().filename().string();
    Complaint complaint;
    if (entry.is_directory()) {
      complaint = MakeDirectory(drives, path);
      if (!complaint) complaint = ShipDirectory(entry.path(), drives, path + "\\", old);
    } else {
      complaint = ShipFile(entry.path(), drives, path, old);
    }
    if (complaint) return complaint;
  }
  return std::nullopt;
}

}  // namespace

fs::path ShippedDirectory() {
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  const fs::path installed = program.parent_path() / ETCHWORK_INSTALLED_DATA;
  return fs::is_directory(installed, ignored) ? installed : ETCHWORK_SOURCE_DATA;
}

Complaint FurnishHome(const fs::path& home, const fs::path& shipped) {
  std::error_code error;
  if (!fs::is_directory(shipped, error))
    return shipped.string() + ": the suite's files are missing";
  fs::create_directories(home, error);
  if (error) return home.string() + ": " + error.message();
  if (access(home.c_str(), R_OK | W_OK | X_OK) != 0) {
    return home.string() + ": " + std::strerror(errno);
  }

  Drives drives(home);
  for (const char* const directory : {"C:\\DATA", "C:\\LIB"}) {
    if (Complaint complaint = MakeDirectory(drives, directory)) return complaint;
  }
  if (Complaint complaint = ShipDirectory(shipped, drives, "C:\\", OldFile::kKeep))
    return complaint;
  return ShipDirectory(shipped / kMenuSetFolder, drives, "C:\\", OldFile::kRefresh);
}

}  // namespace etchwork
