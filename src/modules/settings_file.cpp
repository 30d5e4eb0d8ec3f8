/*
 * Settings are read item by item without stopping at a failure: a bad item clears one shared flag
 * and still yields a value, so the caller checks ok() once after the last item.
 */
#include "modules/settings_file.h"

#include <algorithm>

#include "platform/text.h"

namespace etchwork {

std::string ProgramFile(Kernel& kernel, std::string_view name) {
  return kernel.GetSystemString(SystemString::kProgramDirectory).append(name);
}

ItemReader::ItemReader(FileSystem& files, std::string_view path)
    : reader_(Take(files.ReadFile(path))) {}

double ItemReader::Number() { return Take(reader_.ReadNumberItem()); }

int ItemReader::Integer(int least, int greatest) {
  const int value = Take(reader_.ReadIntegerItem());
  Require(value >= least && value <= greatest);
  // Clamped as well, because the caller goes on with the value before asking ok(): with limits 1
  // and 8, a 9 comes back as 8.
  return std::clamp(value, least, greatest);
}

std::string ItemReader::Text() { return Take(reader_.ReadTextItem()); }

std::string ItemReader::Line() { return Take(reader_.ReadLine()); }

std::string ItemReader::Name() {
  std::string name = CutAtBlank(Text());
  Require(!name.empty() && IsPlainName(name));
  return name;
}

void KeepSettings(FileSystem& files, std::string_view path, std::string_view text) {
  static_cast<void>(files.ReplaceFile(path, text));
}

}  // namespace etchwork
