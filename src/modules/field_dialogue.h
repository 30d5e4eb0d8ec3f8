// Talking to the user on the text screen, through labels that can be clicked: hot fields.
#pragma once

#include <string_view>

#include "kernel/kernel.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace etchwork {

inline constexpr Colours kTextColours{kLightGreen, kBlue};
inline constexpr Colours kFieldColours{kYellow, kBlue};
inline constexpr Colours kTitleColours{kWhite, kBlue};
inline constexpr Colours kBannerColours{kWhite, kRed};

struct FieldStyle {
  Colours colours = kFieldColours;
  bool make_current = true;
  bool marked = false;  // Defined with DefineHotFieldMarked.
};

class FieldDialogue {
 public:
  FieldDialogue(Kernel& kernel, TextScreen& screen, Speaker& speaker);

  // Prints the label and makes it a field. Leaves the normal text colours in force.
  void ShowHotField(int id, std::string_view label, TextPosition at, const FieldStyle& style = {});
  void ClearHotFields();

  // A blank screen in the normal colours, without fields.
  void ClearScreen();
  void ClearRow(int row);

  // Waits until a field is picked.
  HotFieldEvent WaitHotField();

  // Each of these replaces all fields by its own. Without a position they use the cursor's row.
  void WaitContinue(TextPosition at);
  void WaitContinue();
  // True to continue. Enter picks "Cancel", or "Continue...." where that is to be current.
  [[nodiscard]] bool AskContinueCancel(bool continue_current = false);
  [[nodiscard]] bool AskYesNoFields(std::string_view question, TextPosition at);

 private:
  HotFieldEvent PollUntilPicked();

  Kernel& kernel_;
  TextScreen& screen_;
  Speaker& speaker_;
};

}  // namespace etchwork
