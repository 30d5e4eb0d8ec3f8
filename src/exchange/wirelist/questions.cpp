/*
 * Puts the questions that stand between the user and the import: which wirelist, whether a name
 * unlike the board's is meant, and whether the integrity word lets the import go ahead.
 * ChooseWirelist runs them in that order, and a refusal at one of them ends it with nothing.
 * Choose shows the fields and gives back a label, which the callers compare with their own.
 */
#include "exchange/wirelist/questions.h"

#include "exchange/wirelist/wirelist_file.h"
#include "modules/board_name.h"
#include "modules/file_window.h"
#include "modules/integrity.h"
#include "platform/text.h"

namespace etchwork::exchange::wirelist {
namespace {

constexpr TextPosition kTitleAt{5, 5};
constexpr TextPosition kQuestionAt{8, 20};
constexpr TextPosition kBannerAt{8, 10};
constexpr TextPosition kWarningAt{10, 10};
constexpr TextPosition kGoOnAt{14, 10};
constexpr Choice kCancelWarning{"Cancel", {14, 40}};

std::optional<std::string> AskName(Frame& frame, const std::string& database) {
  frame.speaker.Beep();
  frame.screen.PrintAt(kQuestionAt, "Wirelist NAME (Data Base name)  <" + database + "> -");
  const std::string_view answer =
      Choose(frame, {{"YES", {10, 45}}, {"NO", {10, 55}}, {"Cancel", {14, 45}}});
  if (answer == "YES") return database;
  if (answer == "Cancel") return std::nullopt;

  const auto name =
      SelectFile(frame, {.title = "Select Layout Wirelist File  (.WRL extension) ",
                         .directory = frame.kernel.GetSystemString(SystemString::kDataDirectory),
                         .extension = kWirelistExtension,
                         .action = "Select Wirelist: "});
  if (!name) return std::nullopt;
  return CutAtBlank(*name);
}

void ShowWarning(Frame& frame, std::string_view title, const std::string& text) {
  ShowTitle(frame, title);
  frame.screen.PrintAt(kBannerAt, " WARNING !! ", kBannerColours);
  frame.screen.PrintAt(kWarningAt, text);
}

bool GoesOnDespite(Frame& frame, std::string_view title, const std::string& warning,
                   std::string_view go_on) {
  ShowWarning(frame, title, warning);
  return Choose(frame, {{go_on, kGoOnAt}, kCancelWarning}) == go_on;
}

bool IntegrityAllows(Frame& frame, std::string_view title, const std::string& database) {
  // Without an integrity word the schematic alone counts as changed, so the import goes on with no
  // question.
  const int word = ReadIntegrityWord(frame.kernel).value_or(kSchematicChanged);
  // Tested first, so that layout changes stop the import even when the schematic has changed too.
  // The single choice just waits until the user has read the text.
  if (word & kLayoutChanged) {
    ShowWarning(frame, title, "Back annotation requested for Database: <" + database + ">");
    Choose(frame, {{"Return to MAIN MENU", kGoOnAt}});
    return false;
  }
  return (word & kSchematicChanged) != 0 ||
         GoesOnDespite(frame, title, "Front annotation of Database <" + database + "> unnecessary",
                       "Proceed anyway");
}

}  // namespace

// The labels are views, so their text must outlive the use of the result, and the list must not be
// empty.
std::string_view Choose(Frame& frame, std::initializer_list<Choice> choices) {
  frame.fields.ClearHotFields();
  int id = 0;
  for (const Choice& choice : choices) {
    // Ids count from 1 in the order of the list, so NO as the second choice has id 2 and is
    // element 1 below.
    ++id;
    frame.fields.ShowHotField(id, choice.label, choice.at, {.make_current = id == 1});
  }
  const int picked = frame.fields.WaitHotField().id;
  frame.fields.ClearHotFields();
  return std::data(choices)[picked - 1].label;
}

void ShowTitle(Frame& frame, std::string_view title) {
  frame.fields.ClearScreen();
  frame.screen.PrintAt(kTitleAt, title);
}

std::optional<std::string> ChooseWirelist(Frame& frame, std::string_view title) {
  const std::string database = GetFirstPageName(frame.kernel);
  ShowTitle(frame, title);
  auto name = AskName(frame, database);
  if (!name) return std::nullopt;

  const std::string mismatch =
      "Wirelist NAME: <" + *name + "> not equal Database NAME: <" + database + ">";
  // YES gave the board's own name, so the two can differ just when a file was selected.
  if (*name != database && !GoesOnDespite(frame, title, mismatch, "Continue")) return std::nullopt;
  if (!IntegrityAllows(frame, title, database)) return std::nullopt;
  return name;
}

}  // namespace etchwork::exchange::wirelist
