#include "library/setup_file.h"

#include <array>

#include "modules/settings_file.h"

namespace etchwork::library {
namespace {

// The file holds the integers, then the texts, of which the directories are the first.
constexpr int kIntegerCount = 200;
constexpr int kTextCount = 9;
constexpr int kDirectoryCount = 3;

}  // namespace

std::optional<SetupDirectories> ReadSetupDirectories(Frame& frame) {
  ItemReader file(frame.files, ProgramFile(frame.kernel, "SETUP.PRM"));
  for (int item = 0; item < kIntegerCount; ++item) file.Integer();

  std::array<std::string, kDirectoryCount> directories;
  for (std::string& directory : directories) directory = file.Text();
  if (!file.ok()) return std::nullopt;

  for (int item = kDirectoryCount; item < kTextCount; ++item) file.Text();
  return SetupDirectories{directories[0], directories[1], directories[2], file.ok()};
}

}  // namespace etchwork::library
