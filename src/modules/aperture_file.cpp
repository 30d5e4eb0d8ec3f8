/*
 * Moves the aperture table between its text file, memory and the kernel, and keeps the name of the
 * selected table in a file of its own. A row of the file is four integers: a size and its line,
 * round and square codes. LoadSelectedApertureTable goes from name to table to kernel, so the
 * kernel changes only once the whole table has been read.
 */
#include "modules/aperture_file.h"

#include "modules/settings_file.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kEndOfTable = 999;
constexpr std::string_view kSelectionFile = "A_PER.PRM";

std::string TablePath(std::string_view name) {
  return std::string(name).append(kApertureTableExtension);
}

std::string ApertureTableLine(int size, const ApertureCodes& codes) {
  return std::to_string(size) + ',' + std::to_string(codes.line) + ',' +
         std::to_string(codes.round) + ',' + std::to_string(codes.square) + kLineEnd;
}

}  // namespace

// A column that is neither of the two flashes gives the line code.
int ApertureCodes::In(ApertureColumn column) const {
  if (column == ApertureColumn::kRoundFlash) return round;
  return column == ApertureColumn::kSquareFlash ? square : line;
}

Result<ApertureTable> ReadApertureTable(FileSystem& files, std::string_view name) {
  auto reader = files.OpenText(TablePath(name));
  if (!reader) return reader.error();

  ApertureTable table{};
  for (;;) {
    int size = 0;
    ApertureCodes codes;
    // The end row needs its four numbers too, since the size is looked at only after the whole row
    // is read.
    for (int* field : {&size, &codes.line, &codes.round, &codes.square}) {
      const auto number = reader->ReadIntegerItem();
      if (!number) return number.error();
      *field = *number;
    }
    if (size == kEndOfTable) return table;
    // Rows with other sizes are skipped, which keeps the index inside the array. When a size comes
    // twice, the later row wins.
    if (size >= 1 && size <= kLargestAperture) table[size] = codes;
  }
}

Result<void> WriteApertureTable(FileSystem& files, std::string_view name,
                                const ApertureTable& table) {
  std::string text;
  for (int size = 1; size <= kLargestAperture; ++size) {
    // Sizes without codes are left out; ReadApertureTable starts from zeros, so they come back the
    // same.
    if (table[size] != ApertureCodes{}) text += ApertureTableLine(size, table[size]);
  }
  // The end row reads 999,0,0,0.
  return files.ReplaceFile(TablePath(name), text + ApertureTableLine(kEndOfTable, {}));
}

ApertureTable GetApertureTable(Kernel& kernel) {
  ApertureTable table{};
  for (int size = 1; size <= kLargestAperture; ++size) {
    table[size] = {kernel.GetApertureEntry(size, ApertureColumn::kLine),
                   kernel.GetApertureEntry(size, ApertureColumn::kRoundFlash),
                   kernel.GetApertureEntry(size, ApertureColumn::kSquareFlash)};
  }
  return table;
}

void SetApertureTable(Kernel& kernel, const ApertureTable& table) {
  for (int size = 0; size <= kLargestAperture; ++size) {
    kernel.SetApertureEntry(size, ApertureColumn::kLine, table[size].line);
    kernel.SetApertureEntry(size, ApertureColumn::kRoundFlash, table[size].round);
    kernel.SetApertureEntry(size, ApertureColumn::kSquareFlash, table[size].square);
  }
}

std::optional<std::string> ReadApertureSelection(Kernel& kernel, FileSystem& files) {
  ItemReader file(files, ProgramFile(kernel, kSelectionFile));
  std::string name = CutAtBlank(file.Text());
  if (!file.ok()) return std::nullopt;
  return name;
}

Result<void> WriteApertureSelection(Kernel& kernel, FileSystem& files, std::string_view name) {
  return files.ReplaceFile(ProgramFile(kernel, kSelectionFile), std::string(name) + kLineEnd);
}

std::optional<UnreadTable> LoadSelectedApertureTable(Kernel& kernel, FileSystem& files) {
  const auto name = ReadApertureSelection(kernel, files);
  // No selection gives the same empty result as a successful load.
  if (!name) return std::nullopt;
  const auto table = ReadApertureTable(files, *name);
  if (!table) return UnreadTable{TablePath(*name), table.error()};
  SetApertureTable(kernel, *table);
  return std::nullopt;
}

}  // namespace etchwork
