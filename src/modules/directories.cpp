/*
 * Gets directories and file names from the user by prompting until the answer passes a check. A
 * directory is checked by writing to it, and an accepted one can be stored as a system string,
 * from which the menus show it.
 */
#include "modules/directories.h"

#include "platform/text.h"

namespace etchwork {
namespace {

constexpr std::size_t kDriveLength = 2;
constexpr std::size_t kLongestDirectory = 32;

// Reads two characters, so the caller must have checked the length. Takes capitals from A to Y.
bool IsDrive(std::string_view text) { return text[0] >= 'A' && text[0] <= 'Y' && text[1] == ':'; }

}  // namespace

std::optional<std::string> UsableDirectory(FileSystem& files, std::string_view answer) {
  if (answer.size() < kDriveLength || answer.size() > kLongestDirectory) return std::nullopt;

  std::string directory(answer);
  // Two characters can only be a drive: "C:" comes back as it is, without separator or probe, and
  // "AB" is refused. "C:\" is longer and goes through the probe below.
  if (answer.size() == kDriveLength) {
    if (!IsDrive(answer)) return std::nullopt;
    return directory;
  }

  if (!directory.ends_with('\\')) directory += '\\';
  const std::string probe = directory + "PROBE.TMP";
  if (!files.WriteFile(probe, "") || !files.Remove(probe)) return std::nullopt;
  return directory;
}

std::optional<std::string> AskDirectory(Frame& frame, std::string_view prompt) {
  for (;;) {
    const Answer answer = frame.dialogue.PromptLine(prompt);
    frame.dialogue.ClearMessage();
    if (answer.empty()) return std::nullopt;
    if (auto directory = UsableDirectory(frame.files, answer.text)) return directory;

    frame.speaker.Beep();
    // The prompt serves as a notice here: it holds the text until Enter, and what is typed is
    // dropped.
    frame.dialogue.PromptLine("<" + answer.text + "> not available");
  }
}

std::optional<std::string> ProbeDirectory(Frame& frame, std::string_view label,
                                          SystemString directory) {
  auto answer = AskDirectory(frame, std::string(label) + " new - ");
  // An empty answer leaves the stored directory as it was.
  if (answer) frame.kernel.SetSystemString(directory, *answer);
  return answer;
}

std::string AskFileName(Frame& frame, std::string_view label) {
  for (;;) {
    const Answer answer = frame.dialogue.PromptLine(std::string(label) + " name - ");
    frame.dialogue.ClearMessage();
    if (!answer.empty() && std::ssize(answer.text) <= kNameLength) return answer.text;
    frame.speaker.Beep();
  }
}

void ShowDirectoryMenus(Kernel& kernel, std::initializer_list<DirectoryItem> items) {
  for (const auto& [item, directory] : items) {
    kernel.SetMenuItemText(item, kernel.GetSystemString(directory));
  }
}

}  // namespace etchwork
