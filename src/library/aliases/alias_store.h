// The alias files of one prefix letter, held in memory. They are numbered without gaps: whatever
// lies behind a missing one is not seen.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/library_files.h"

namespace etchwork::library::aliases {

// Names go in and come out without padding. Changes reach the disk with WriteBack.
class AliasStore {
 public:
  AliasStore(FileSystem& files, char letter);

  char letter() const { return letter_; }

  std::optional<std::string> FindAlias(std::string_view name) const;  // Its parent.
  bool FindParent(const std::string& name) const;

  // Both sorted, and each name once.
  std::vector<std::string> Parents() const;
  std::vector<std::string> AliasesOf(const std::string& parent) const;

  std::vector<std::vector<Alias>> RecordsByFile() const;

  // The caller sees to it that the name is neither an alias nor a parent. Gives the number of
  // records in the file that took it, or nothing when all are full.
  std::optional<int> Add(const Alias& alias);
  void DeleteAlias(std::string_view name);
  int DeleteParent(const std::string& parent);  // How many aliases it had.

  // After a failure the store is again what the files hold.
  Result<void> WriteBack();

  // New aliases go to the current file while it has room: the file of the alias or parent last
  // deleted, or else the first with room. Showing or writing the aliases of all files leaves it.
  void LeaveCurrentFile() { current_.reset(); }

 private:
  struct AliasFile {
    bool present = false;
    bool unreadable = false;  // It is there, so it must not be made anew.
    bool changed = false;
    std::map<std::string, std::string> parent_of;  // By padded name, which is the order on disk.
    std::multiset<std::string> parents;

    void Insert(const Alias& alias);
    std::vector<Alias> Records() const;
  };

  void LoadAliasFile(int index);
  AliasFile* RoomForAlias();
  std::size_t CountInUse() const;
  std::span<const AliasFile> InUse() const { return std::span(all_).first(CountInUse()); }
  std::span<AliasFile> InUse() { return std::span(all_).first(CountInUse()); }

  FileSystem& files_;
  char letter_;
  std::array<AliasFile, kAliasFileCount> all_;
  std::optional<std::size_t> current_;  // An index into all_.
};

}  // namespace etchwork::library::aliases
