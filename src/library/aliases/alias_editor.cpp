/*
 * Runs the dialogue that the alias commands share: messages go out as coloured phrases, questions
 * are put on the dialogue rows, and answers come from the keyboard. The same object holds the
 * alias store, the selected parent and a pending complaint, so these last from one command to the
 * next. A command changes the store and then calls WriteBack, which reports a failure itself.
 */
#include "library/aliases/alias_editor.h"

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::aliases {
namespace {

constexpr TextPosition kDialoguePosition{kDialogueRow, 5};

// The place that an error notice names.
constexpr int kWritingAliasFile = 1;

}  // namespace

Phrase Named(std::string_view name, Colours colours) {
  return {" " + FixedWidth(name, kNameLength) + " ", colours};
}

AliasEditor::AliasEditor(Frame& frame)
    : frame(frame),
      screen(frame.screen),
      store(frame.files, static_cast<char>(frame.kernel.GetParameter(kParamAliasPrefix))) {}

void AliasEditor::Print(const Message& message) {
  for (const Phrase& phrase : message) {
    screen.SetColour(phrase.colours);
    screen.Print(phrase.text);
  }
  screen.SetColour(kTextColours);
}

void AliasEditor::PrintAndWait(const Message& message) {
  Print(message);
  frame.keyboard.ReadKeyBlocking();
}

void AliasEditor::ClearDialogueRows() {
  // The blanks cover two whole rows; the cursor is then set for the message that follows.
  screen.PrintAt({kDialogueRow, 1}, Blanks(2 * TextScreen::kColumns), kTextColours);
  screen.Locate(kDialoguePosition);
}

void AliasEditor::Show(const Message& message) {
  ClearDialogueRows();
  Print(message);
}

void AliasEditor::ShowAndWait(const Message& message) {
  ClearDialogueRows();
  PrintAndWait(message);
}

bool AliasEditor::AskYesNo(const Message& question) {
  Show(question);
  // The mask lets the small letter count too: 'y' is 0x79, and 0x79 & 0x59 gives 0x59, which is
  // 'Y'.
  return (frame.keyboard.ReadKeyBlocking().Code() & 'Y') == 'Y';
}

std::string AliasEditor::AskLine(const char* prompt) {
  Show({prompt});
  return InputLine(frame.keyboard, screen);
}

// The message is kept and not printed, because the main screen is cleared and redrawn before the
// next command.
void AliasEditor::Complain(Message message) {
  frame.speaker.Beep();
  complaint = std::move(message);
}

bool AliasEditor::RequireParent() {
  if (!parent) Complain({"Select Parent Device !"});
  return parent.has_value();
}

std::optional<int> AliasEditor::Add(const Alias& alias) {
  const auto count = store.Add(alias);
  if (!count) ShowAndWait({" No more Device Alias Name accepted", kEnterToContinue});
  return count;
}

bool AliasEditor::WriteBack() {
  const Result<void> written = store.WriteBack();
  if (written) return true;

  frame.speaker.Beep();
  frame.fields.ClearScreen();
  screen.PrintLine("ERR:" + NumberText(ErrorNumber(written.error())) + " at" +
                   NumberText(kWritingAliasFile));
  PrintAndWait({"Strike any key to continue"});
  return false;
}

}  // namespace etchwork::library::aliases
