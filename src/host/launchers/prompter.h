// The launchers put their questions on a single line: a row of the text screen or, over a program
// that shows the board, the message line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace etchwork::host {

inline constexpr int kPromptRow = 24;

enum class Reply { kYes, kNo, kOther };

class Prompter {
 public:
  using Line = std::function<void(std::string_view)>;  // Replaces what the line shows.

  Prompter(Keyboard& keyboard, Line line) : keyboard_(keyboard), line_(std::move(line)) {}
  static Prompter OnTextScreen(Keyboard& keyboard, TextScreen& screen);

  // The text stays until the next one, or the next question.
  void Tell(std::string_view text);
  const std::string& told() const { return told_; }

  Key AskKey(std::string_view question);
  // `note` follows the answers that the question offers.
  Reply AskYesNo(std::string_view question, std::string_view note = "");

  // Up to eight characters, ended by Enter. Nothing after Esc.
  std::optional<std::string> AskName(std::string_view prompt);

 private:
  Keyboard& keyboard_;
  Line line_;
  std::string told_;
};

}  // namespace etchwork::host
