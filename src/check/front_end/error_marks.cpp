/*
 * Puts the findings of the check processor on the board as texts, and takes them off again. A flag
 * on each mark lets the deletion find it without touching the user's own texts. Marks are made
 * before any complaint about the report is shown, so the user sees what there is when the prompt
 * comes.
 */
#include "check/front_end/error_marks.h"

#include <optional>
#include <string>

#include "check/check_records.h"
#include "check/front_end/file_failure.h"

namespace etchwork::check {
namespace {

// It is drawn as a gap, which keeps the label clear of the place.
constexpr char kErrorSign = '\n';

bool MarkError(Kernel& kernel, const CheckError& error, Layer layer) {
  const int code = static_cast<int>(error.code);
  // The brackets matter: a character added directly to a literal would shift its pointer and not
  // join the two.
  const std::string text = kErrorSign + ("err" + std::to_string(code));
  const auto mark = kernel.CreateText(error.at, text, {.layer = layer});
  if (!mark) return false;

  // DeleteErrorTexts finds marks by this flag alone; a text without it would stay on the board.
  kernel.SetTextFlags(*mark, SetBits(kTextErrorMark));
  kernel.SetTextTag(*mark, code);
  kernel.DrawFreeText(*mark);
  return true;
}

std::optional<std::string> Complaint(CheckStatus status) {
  switch (status) {
    case CheckStatus::kTooManyErrors:
      return "Only first 100 erros reported";
    case CheckStatus::kUnreadable:
      return "Disk Error Reading Check Dbase";
    case CheckStatus::kNoMemory:
      return "No memory to execute CHECK";
    case CheckStatus::kComplete:
      break;
  }
  return std::nullopt;
}

}  // namespace

void DeleteErrorTexts(Kernel& kernel, Layer layer) {
  // With this pen, drawing a mark again wipes it off the screen, which has to happen before its
  // text is deleted.
  kernel.Redraw(Pen::kErase);
  for (const FreeText& mark : kernel.Texts(WithBits(kTextErrorMark))) {
    // Marks on other layers are the results of their own checks and stay.
    if (mark.style.layer != layer) continue;
    kernel.DrawFreeText(mark.handle);
    kernel.DeleteText(mark.handle);
  }
}

void MarkCheckErrors(Frame& frame, std::string_view error_file, Layer layer) {
  const Result<std::string> bytes = frame.files.ReadFile(error_file);
  // A missing file is no read failure: it goes on as an empty report, and UnpackReport decides
  // what status that has.
  if (!bytes && bytes.error() != Error::kFileNotFound) {
    frame.speaker.Beep();
    frame.dialogue.PromptLine("ERR:" + FailureText(Step::kReadErrors, bytes.error()) +
                              "  <ENTER> ");
    return;
  }

  const CheckReport report = UnpackReport(bytes.value_or(""));
  frame.kernel.Redraw(Pen::kDraw);
  for (const CheckError& error : report.errors) {
    // The first mark that cannot be made ends the marking, and the status of the report is then
    // not shown.
    if (MarkError(frame.kernel, error, layer)) continue;

    // As a mere message it would be gone before anyone could read it.
    frame.speaker.Beep();
    frame.dialogue.PromptLine("No more place for error texts  <ENTER>");
    return;
  }
  if (const auto complaint = Complaint(report.status)) {
    frame.dialogue.PromptLine(*complaint + "  <ENTER>");
  }
}

}  // namespace etchwork::check
