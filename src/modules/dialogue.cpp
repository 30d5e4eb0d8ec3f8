/*
 * Puts text on the kernel's message line, with or without a sound, and gets answers back either as
 * a typed line or as a pick in a menu. A typed answer starts by emptying the keyboard and then
 * edits in place until Enter. A menu question runs through three steps that belong together: open
 * the menu with its texts, wait for an event of that menu, close it and clear the texts again.
 */
#include "modules/dialogue.h"

#include <string>

namespace etchwork {
namespace {

constexpr int kConfirmItem = 2;
constexpr int kAcknowledgeItem = 1;
constexpr int kBackItem = 1;

// Prompt and answer share this many positions. A prompt that takes them all leaves room for a name.
// The cursor mark never stands beyond the last one: on a full line it covers the last character.
constexpr std::size_t kPromptLineLength = 40;
constexpr std::size_t kRoomAfterLongPrompt = 8;

// Some keyboards have a pound sign where others have "#".
constexpr int kPoundSign = 156;

}  // namespace

// The options are copied, but their no_more_items is a view: the text behind it must outlive this
// object.
Dialogue::Dialogue(Kernel& kernel, Keyboard& keyboard, Speaker& speaker,
                   const DialogueOptions& options)
    : kernel_(kernel), keyboard_(keyboard), speaker_(speaker), options_(options) {}

void Dialogue::ShowMessage(std::string_view text) { kernel_.ShowMessageLine(text); }

void Dialogue::ClearMessage() { ShowMessage(""); }

void Dialogue::ShowStatusNote(std::string_view text) { kernel_.ShowStatusText(text); }

void Dialogue::WarnMessage(std::string_view text) {
  speaker_.Tone(kWarningTone);
  ShowMessage(text);
}

void Dialogue::AlertMessage(std::string_view text) {
  speaker_.Tone(kRefusalTone);
  ShowMessage(text);
}

void Dialogue::BeepMessage(std::string_view text) {
  speaker_.Beep();
  ShowMessage(text);
}

void Dialogue::CancelCommand() { AlertMessage("CANCELED"); }

void Dialogue::AlertNoMoreItems() { BeepMessage(options_.no_more_items); }

void Dialogue::AlertSymbolLimit() { BeepMessage("Too many symbols in local library"); }

void Dialogue::AlertComponentLimit() { BeepMessage("Too many components"); }

std::optional<Key> Dialogue::FlushKeyboard() {
  // Read before the flush, which would otherwise drop this key with the rest. It does not wait:
  // with nothing typed ahead there is no click and no key.
  const std::optional<Key> pending_key = keyboard_.ReadKey();
  if (pending_key) speaker_.Tone(options_.stray_key_click);
  keyboard_.FlushKeys();
  return pending_key;
}

Answer Dialogue::PromptLine(std::string_view prompt) {
  FlushKeyboard();
  return {EditStatusLine(prompt)};
}

std::string Dialogue::EditStatusLine(std::string_view prompt) {
  // A prompt of 30 characters leaves 10 for the answer; one of 40 or more still gets 8.
  const std::size_t room =
      prompt.size() < kPromptLineLength ? kPromptLineLength - prompt.size() : kRoomAfterLongPrompt;
  const std::string lead(prompt);
  std::string typed;
  for (;;) {
    std::string shown = lead + typed;
    if (!typed.empty() && shown.size() == kPromptLineLength) shown.pop_back();
    ShowMessage(shown + kCursorMark);
    const Key key = keyboard_.ReadKeyBlocking();
    if (key.character == kEnter) break;

    const bool erases = key.IsExtended() || key.character == kBackspace;
    // An extended key erases just as Backspace does. On a full answer a new character first
    // removes the last one and then takes its place, so the length never exceeds the room. The
    // test for an empty answer keeps pop_back from running on an empty string.
    if (!typed.empty() && (erases || typed.size() == room)) typed.pop_back();
    if (!erases) typed += key.Code() == kPoundSign ? '#' : key.character;
  }
  ShowMessage(lead + typed);
  return typed;
}

bool Dialogue::AskYesNoMenu(std::string_view question, const Remark& remark) {
  const MenuItem confirm{options_.question_menu, kConfirmItem};
  OpenQuestion(confirm, question, remark);
  Event event;
  do {
    // A click in the view arrives as item 0, which answers nothing, so the wait starts again.
    event = WaitForMenu(confirm.menu);
  } while (event.item != kConfirmItem && event.item != kBackItem);
  CloseQuestion(confirm, remark);
  return event.item == kConfirmItem;
}

void Dialogue::ShowNoticeMenu(std::string_view text, const Remark& remark) {
  const MenuItem acknowledge{options_.notice_menu, kAcknowledgeItem};
  OpenQuestion(acknowledge, text, remark);
  // Any event of the notice's menu ends the wait, a click in the view included.
  WaitForMenu(acknowledge.menu);
  CloseQuestion(acknowledge, remark);
}

Event Dialogue::WaitForMenu(int menu) {
  kernel_.StartMenuInput();
  for (;;) {
    const Event event = kernel_.PollEvent();
    if (!event.ready) continue;
    // This test has to come before the next: the awaited menu uses item 1 too, as its own answer,
    // and that must go back to the caller. Closing the awaited menu is left to CloseQuestion.
    if (event.menu == menu) return event;
    if (event.item == kBackItem) kernel_.CloseMenu();
  }
}

void Dialogue::OpenQuestion(MenuItem answer, std::string_view text, const Remark& remark) {
  ShowMessage(text);
  kernel_.OpenMenu(answer.menu);
  kernel_.SelectMenuItem({answer.menu, 0});
  if (remark.return_menu) kernel_.SetMenuParent(answer.menu, *remark.return_menu);
  if (remark.note) {
    ShowStatusNote(*remark.note);
    SetHelpTexts(answer, *remark.note);
  }
}

void Dialogue::CloseQuestion(MenuItem answer, const Remark& remark) {
  kernel_.CloseMenu();
  ClearMessage();
  // The help texts belong to the menu and not to this question, so the note is taken out before
  // the menu serves another one.
  if (remark.note) SetHelpTexts(answer, "");
}

void Dialogue::SetHelpTexts(MenuItem answer, std::string_view text) {
  if (!options_.note_as_help) return;
  kernel_.SetMenuItemText(answer, text);
  kernel_.SetMenuItemText({answer.menu, 0}, text);
}

}  // namespace etchwork
