/*
 * Prints labels on the text screen and registers them with the kernel as fields, then polls until
 * one is picked. The questions are built on this: they clear the old fields, show their own under
 * two fixed numbers and compare the number that comes back. Their fields stay defined after the
 * answer, until the next clearing.
 */
#include "modules/field_dialogue.h"

#include "modules/tones.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kGoOnField = 1;
constexpr int kDeclineField = 2;

constexpr std::string_view kContinueLabel = "Continue....";
constexpr int kContinueColumn = 2;
constexpr int kCancelColumn = 30;

}  // namespace

FieldDialogue::FieldDialogue(Kernel& kernel, TextScreen& screen, Speaker& speaker)
    : kernel_(kernel), screen_(screen), speaker_(speaker) {}

void FieldDialogue::ShowHotField(int id, std::string_view label, TextPosition at,
                                 const FieldStyle& style) {
  const HotField field{id, static_cast<int>(label.size()), at};
  if (style.marked) {
    kernel_.DefineHotFieldMarked(field);
  } else {
    kernel_.DefineHotField(field);
  }
  // The field must be defined before it can become current. By default each new field takes over,
  // so of several shown in a row the last one is current.
  if (style.make_current) kernel_.SetCurrentHotField(id);
  screen_.PrintAt(at, label, style.colours);
  // Later prints without colours of their own, ClearRow among them, count on this.
  screen_.SetColour(kTextColours);
}

void FieldDialogue::ClearHotFields() { kernel_.ClearHotFields(); }

void FieldDialogue::ClearScreen() {
  screen_.SetColour(kTextColours);
  screen_.ClearScreen();
  ClearHotFields();
}

void FieldDialogue::ClearRow(int row) {
  // A blank in the last column would wrap, and on the lower rows scroll.
  screen_.PrintAt({row, 1}, Blanks(TextScreen::kColumns - 1));
}

HotFieldEvent FieldDialogue::PollUntilPicked() {
  for (;;) {
    HotFieldEvent event = kernel_.PollHotField();
    if (event.picked) return event;
  }
}

HotFieldEvent FieldDialogue::WaitHotField() {
  HotFieldEvent event = PollUntilPicked();
  speaker_.Tone(kHotFieldClick);
  return event;
}

void FieldDialogue::WaitContinue(TextPosition at) {
  ClearHotFields();
  ShowHotField(kGoOnField, kContinueLabel, at);
  // Polls directly, so this pick makes no click, unlike the other questions.
  PollUntilPicked();
}

void FieldDialogue::WaitContinue() { WaitContinue({screen_.CursorRow(), kContinueColumn}); }

bool FieldDialogue::AskContinueCancel(bool continue_current) {
  // Taken once, before anything is printed, so that the clearing and both labels share the same
  // row.
  const int row = screen_.CursorRow();
  ClearHotFields();
  ClearRow(row);
  ShowHotField(kGoOnField, kContinueLabel, {row, kContinueColumn});
  ShowHotField(kDeclineField, "Cancel", {row, kCancelColumn});
  // Needed after both labels are shown, because showing "Cancel" made that one current.
  if (continue_current) kernel_.SetCurrentHotField(kGoOnField);
  return WaitHotField().id == kGoOnField;
}

bool FieldDialogue::AskYesNoFields(std::string_view question, TextPosition at) {
  constexpr int kGap = 2;
  constexpr int kAnswerSpacing = 8;

  screen_.SetColour(kTextColours);
  screen_.PrintAt(at, question);
  ClearHotFields();
  // A question of 10 characters at column 1 puts " YES " at column 13 and " NO " at 21. As " NO "
  // is shown last, it is the current one.
  const int column = at.column + static_cast<int>(question.size()) + kGap;
  ShowHotField(kGoOnField, " YES ", {at.row, column});
  ShowHotField(kDeclineField, " NO ", {at.row, column + kAnswerSpacing});
  return WaitHotField().id == kGoOnField;
}

}  // namespace etchwork
