/*
 * Loads the numbered alias files of one letter into maps, answers look-ups from these, and writes
 * changed files back. Look-ups and deletions go through the files in use, which are those before
 * the first missing one, while adding may also begin a missing file. A change only sets a flag on
 * its file, so WriteBack must follow to put it on disk. A deletion makes its file current, and the
 * next Add tries that one first.
 */
#include "library/aliases/alias_store.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork::library::aliases {
namespace {

constexpr std::size_t kRecordsInFile = 4096;

// A record whose name begins so has been deleted.
constexpr char kDeletedMark = '\x7F';

std::string KeyOf(std::string_view name) { return FixedWidth(name, kNameLength); }

}  // namespace

void AliasStore::AliasFile::Insert(const Alias& alias) {
  // Of two records with one name the first stays. The parent gets one entry for each record taken,
  // so its count in the multiset equals its number of aliases in this file.
  if (parent_of.emplace(KeyOf(alias.name), alias.parent).second) parents.insert(alias.parent);
}

std::vector<Alias> AliasStore::AliasFile::Records() const {
  std::vector<Alias> records;
  records.reserve(parent_of.size());
  for (const auto& [name, parent] : parent_of) records.push_back({TrimmedRight(name), parent});
  return records;
}

AliasStore::AliasStore(FileSystem& files, char letter) : files_(files), letter_(letter) {
  for (int index = 0; index < kAliasFileCount; ++index) LoadAliasFile(index);
}

void AliasStore::LoadAliasFile(int index) {
  const auto records = ReadAliasFile(files_, AliasFileName(letter_, index + 1));
  AliasFile& file = all_[index];
  // A fresh value drops the records and flags of an earlier load, as WriteBack loads again after a
  // failure. A file that is not found counts as absent, any other error as unreadable.
  file = {.present = static_cast<bool>(records),
          .unreadable = !records && records.error() != Error::kFileNotFound};
  for (const Alias& alias : records.value_or({})) {
    if (!alias.name.starts_with(kDeletedMark)) file.Insert(alias);
  }
}

std::size_t AliasStore::CountInUse() const {
  // With files 1 and 2 present, 3 missing and 4 present, the result is 2.
  return std::ranges::find(all_, false, &AliasFile::present) - all_.begin();
}

std::optional<std::string> AliasStore::FindAlias(std::string_view name) const {
  for (const AliasFile& file : InUse()) {
    const auto found = file.parent_of.find(KeyOf(name));
    if (found != file.parent_of.end()) return found->second;
  }
  return std::nullopt;
}

bool AliasStore::FindParent(const std::string& name) const {
  return std::ranges::any_of(InUse(),
                             [&](const AliasFile& file) { return file.parents.contains(name); });
}

std::vector<std::string> AliasStore::Parents() const {
  std::set<std::string> names;
  for (const AliasFile& file : InUse()) names.insert(file.parents.begin(), file.parents.end());
  return {names.begin(), names.end()};
}

std::vector<std::string> AliasStore::AliasesOf(const std::string& parent) const {
  std::set<std::string> names;
  for (const AliasFile& file : InUse()) {
    for (const auto& [name, its_parent] : file.parent_of) {
      if (its_parent == parent) names.insert(TrimmedRight(name));
    }
  }
  return {names.begin(), names.end()};
}

std::vector<std::vector<Alias>> AliasStore::RecordsByFile() const {
  std::vector<std::vector<Alias>> records;
  for (const AliasFile& file : InUse()) records.push_back(file.Records());
  return records;
}

AliasStore::AliasFile* AliasStore::RoomForAlias() {
  const auto has_room = [](const AliasFile& file) {
    return file.parent_of.size() < kRecordsInFile;
  };
  if (current_ && has_room(all_[*current_])) return &all_[*current_];

  current_.reset();
  for (std::size_t index = 0; index < all_.size(); ++index) {
    // Going on to a later file could leave a gap here. A missing file, by contrast, has no
    // records, so it passes the test below and is begun.
    if (all_[index].unreadable) break;
    if (has_room(all_[index])) {
      current_ = index;
      return &all_[index];
    }
  }
  return nullptr;
}

std::optional<int> AliasStore::Add(const Alias& alias) {
  AliasFile* file = RoomForAlias();
  if (!file) return std::nullopt;

  file->Insert(alias);
  file->present = file->changed = true;
  return file->parent_of.size();
}

void AliasStore::DeleteAlias(std::string_view name) {
  const std::span<AliasFile> files = InUse();
  for (std::size_t index = 0; index < files.size(); ++index) {
    AliasFile& file = files[index];
    if (const auto record = file.parent_of.extract(KeyOf(name))) {
      // Erasing by iterator takes out one entry. Erasing by value would take out all equal ones,
      // and the parent would vanish while it still had aliases.
      file.parents.erase(file.parents.find(record.mapped()));
      file.changed = true;
      current_ = index;
    }
  }
}

int AliasStore::DeleteParent(const std::string& parent) {
  std::size_t count = 0;
  const std::span<AliasFile> files = InUse();
  for (std::size_t index = 0; index < files.size(); ++index) {
    AliasFile& file = files[index];
    // Erasing by value removes all entries of the parent at once; 0 means that this file has none,
    // so it need not be written.
    if (file.parents.erase(parent) == 0) continue;
    count +=
        std::erase_if(file.parent_of, [&](const auto& entry) { return entry.second == parent; });
    file.changed = true;
    current_ = index;
  }
  return static_cast<int>(count);
}

Result<void> AliasStore::WriteBack() {
  Result<void> outcome;
  for (int index = 0; index < kAliasFileCount; ++index) {
    AliasFile& file = all_[index];
    if (!file.changed) continue;

    // No file is written behind one that failed, which could leave a gap in the numbers.
    if (outcome)
      outcome = WriteAliasFile(files_, AliasFileName(letter_, index + 1), file.Records());
    file.changed = false;
    // The loop goes on after a failure so that later changed files are reloaded too. If files 1 to
    // 3 are changed and 2 fails, 1 stays written while 2 and 3 lose their changes.
    if (!outcome) LoadAliasFile(index);
  }
  return outcome;
}

}  // namespace etchwork::library::aliases
