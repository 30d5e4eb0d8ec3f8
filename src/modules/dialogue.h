// Talking to the user on the graphics screen: messages, prompts, and questions put as a menu.
#pragma once

#include <optional>
#include <string_view>

#include "kernel/kernel.h"
#include "modules/answer.h"
#include "modules/tones.h"

namespace etchwork {

struct DialogueOptions {
  int question_menu = 0;
  int notice_menu = 0;
  bool note_as_help = true;  // A note is not only the status text but the menu's help text too.
  Sound stray_key_click = kStrayKeyClick;
  std::string_view no_more_items = {};  // What AlertNoMoreItems says.
};

// What may go with a question or a notice.
struct Remark {
  std::optional<std::string_view> note;
  std::optional<int> return_menu;  // Else the menu that was current.
};

class Dialogue {
 public:
  Dialogue(Kernel& kernel, Keyboard& keyboard, Speaker& speaker, const DialogueOptions& options);

  void ShowMessage(std::string_view text);
  void ClearMessage();
  void ShowStatusNote(std::string_view text);

  // A message with a sound: the warning tone, the refusal tone, the beep.
  void WarnMessage(std::string_view text);
  void AlertMessage(std::string_view text);
  void BeepMessage(std::string_view text);

  // The fixed ones.
  void CancelCommand();
  void AlertNoMoreItems();
  void AlertSymbolLimit();
  void AlertComponentLimit();

  // Throws away what was typed ahead, and gives the first key of it: the PendingKey.
  std::optional<Key> FlushKeyboard();

  // One line, typed on the message line. There is no cancel key: the caller decides what an empty
  // answer means. For a number, see Answer::Number.
  Answer PromptLine(std::string_view prompt);

  // True when the user confirms.
  [[nodiscard]] bool AskYesNoMenu(std::string_view question, const Remark& remark = {});
  void ShowNoticeMenu(std::string_view text, const Remark& remark = {});

  // Waits for an event of that menu, item 0 (a click in the view) included. A view menu that the
  // user opens meanwhile can only be closed again.
  Event WaitForMenu(int menu);

 private:
  std::string EditStatusLine(std::string_view prompt);
  void OpenQuestion(MenuItem answer, std::string_view text, const Remark& remark);
  void CloseQuestion(MenuItem answer, const Remark& remark);
  void SetHelpTexts(MenuItem answer, std::string_view text);

  Kernel& kernel_;
  Keyboard& keyboard_;
  Speaker& speaker_;
  DialogueOptions options_;
};

}  // namespace etchwork
