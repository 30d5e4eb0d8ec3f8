// The state of one run of CRUVENTO, and its dialogue on the lower rows of the text screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/aliases/alias_store.h"
#include "modules/frame.h"

namespace etchwork::library::aliases {

inline constexpr int kDialogueRow = 20;
inline constexpr Colours kNameColours{kWhite, kBlack};
inline constexpr Colours kValueColours{kWhite, kGreen};

// A piece of a message.
struct Phrase {
  Phrase(const char* words) : text(words) {}
  Phrase(std::string words, Colours shown_in = kTitleColours)
      : text(std::move(words)), colours(shown_in) {}

  std::string text;
  Colours colours = kTitleColours;
};
using Message = std::vector<Phrase>;

// A name stands out, between two blanks.
Phrase Named(std::string_view name, Colours colours = kNameColours);

inline constexpr char kEnterToContinue[] = " <Enter> to continue ";

class AliasEditor {
 public:
  explicit AliasEditor(Frame& frame);

  // At the cursor.
  void Print(const Message& message);
  void PrintAndWait(const Message& message);

  // On the dialogue row.
  void Show(const Message& message);
  void ShowAndWait(const Message& message);
  [[nodiscard]] bool AskYesNo(const Message& question);
  std::string AskLine(const char* prompt);

  // A beep, and a message that stays on the main screen until the next command.
  void Complain(Message message);

  // Complains when no parent is selected.
  [[nodiscard]] bool RequireParent();

  // Tells the user when there is no room. Gives the number of records in the file that took it.
  std::optional<int> Add(const Alias& alias);

  // Tells the user when the files could not be written.
  bool WriteBack();

  Frame& frame;
  TextScreen& screen;
  AliasStore store;
  std::optional<std::string> parent;
  Message complaint;

 private:
  void ClearDialogueRows();
};

}  // namespace etchwork::library::aliases
