#include "library/setup_file.h"

#include <vector>

#include "modules/settings_file.h"

namespace etchwork::library {
namespace {

// The file holds the integers, then the texts, of which the directories are the first.
constexpr int kIntegerCount = 200;
constexpr int kTextCount = 9;
constexpr int kDirectoryCount = 3;

}  // namespace

std::optional<SetupDirectories> ReadSetupDirectories(Frame& frame) {
  auto reader = frame.files.OpenText(ProgramFile(frame.kernel, "SETUP.PRM"));
  if (!reader) return std::nullopt;

  for (int item = 0; item < kIntegerCount; ++item) {
    if (!reader->ReadIntegerItem()) return std::nullopt;
  }

  std::vector<std::string> texts;
  while (const auto text = reader->ReadTextItem()) texts.push_back(*text);
  if (texts.size() < kDirectoryCount) return std::nullopt;
  return SetupDirectories{texts[0], texts[1], texts[2], texts.size() >= kTextCount};
}

}  // namespace etchwork::library
