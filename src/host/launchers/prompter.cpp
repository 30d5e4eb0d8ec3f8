/*
 * Asks questions on one line through a function that replaces its text. AskYesNo and AskName both
 * go through AskKey, which empties the line and the told text after each key.
 */
#include "host/launchers/prompter.h"

#include "modules/field_dialogue.h"
#include "platform/text.h"

namespace etchwork::host {

Prompter Prompter::OnTextScreen(Keyboard& keyboard, TextScreen& screen) {
  // The screen is held by reference and has to outlive the prompter. Padding the row wipes a
  // longer text before it.
  return {keyboard, [&screen](std::string_view text) {
            // The last column stays free: printing there would scroll the screen.
            const std::string row = FixedWidth("   " + std::string(text), TextScreen::kColumns - 1);
            screen.PrintAt({kPromptRow, 1}, row, text.empty() ? kTextColours : kTitleColours);
          }};
}

void Prompter::Tell(std::string_view text) {
  told_ = text;
  line_(told_);
}

Key Prompter::AskKey(std::string_view question) {
  line_(question);
  const Key key = keyboard_.ReadKeyBlocking();
  Tell("");
  return key;
}

Reply Prompter::AskYesNo(std::string_view question, std::string_view note) {
  // Keys struck before the question was shown must not answer it.
  keyboard_.FlushKeys();
  const char answer =
      ToUpper(AskKey(std::string(question).append("? <Y/N>").append(note)).character);
  if (answer == 'Y') return Reply::kYes;
  return answer == 'N' ? Reply::kNo : Reply::kOther;
}

std::optional<std::string> Prompter::AskName(std::string_view prompt) {
  for (std::string name;;) {
    const Key key = AskKey(std::string(prompt) + name + "_");
    // Enter at once gives an empty name, which differs from the nothing of Esc.
    if (key.character == kEnter) return name;
    if (key.character == kEscape) return std::nullopt;

    if (key.character == kBackspace && !name.empty()) name.pop_back();
    if (key.Code() > ' ' && name.size() < kNameLength) name += key.character;
  }
}

}  // namespace etchwork::host
