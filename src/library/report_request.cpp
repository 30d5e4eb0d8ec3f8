/*
 * Turns a choice from the report menu into a run of the files utility, which gets a keyword, a
 * name and a prefix and is told to continue with the asking program. The public functions prompt
 * first and then call Request, which does not return. Code after such a call therefore runs only
 * when no report was requested.
 */
#include "library/report_request.h"

#include <algorithm>

#include "modules/hand_over.h"
#include "platform/text.h"

namespace etchwork::library {
namespace {

constexpr int kPrefixMenu = 90;
constexpr int kAskPrefixItem = 9;
constexpr int kAllNamesItem = 8;

constexpr int kFilesItem = 12;

struct NameReport {
  int item;
  std::string_view keyword;
};
constexpr NameReport kSymbols{16, "SYM "};
constexpr NameReport kNets{13, "NET "};
constexpr NameReport kNameReports[] = {kSymbols, {15, "DEVI"}, {14, "COMP"}, kNets};

// An empty name or prefix is still passed on, so the three arguments keep their positions.
[[noreturn]] void Request(Frame& frame, std::string_view keyword, std::string_view name = {},
                          std::string_view prefix = {}) {
  ChainUtilities(frame, {.continue_with = std::string(frame.name()),
                         .utility = Utility::kFiles,
                         .arguments = {std::string(keyword), FirstCharacters(name, kNameLength),
                                       FirstCharacters(prefix, kNameLength)}});
}

// An empty prefix stands for all names: it comes back without a question unless the menu is set to
// ask.
std::string AskPrefix(Frame& frame) {
  if (frame.kernel.SelectedItem(kPrefixMenu) != kAskPrefixItem) return {};
  return frame.dialogue.PromptLine("Name prefix ? - ").text;
}

}  // namespace

void SelectDefaultPrefixChoice(MenuCalls& kernel) {
  if (kernel.SelectedItem(kPrefixMenu) == 0) kernel.SelectMenuItem({kPrefixMenu, kAllNamesItem});
}

void RequestUsageReport(Frame& frame, int item) {
  if (item == kFilesItem) Request(frame, "FILE");

  // The prompt for the prefix is an argument of Request, so it is answered before the hand-over.
  // An item missing from the table falls through and the function returns.
  const auto* report = std::ranges::find(kNameReports, item, &NameReport::item);
  if (report != std::end(kNameReports)) Request(frame, report->keyword, "", AskPrefix(frame));
}

void RequestSymbolReport(Frame& frame) {
  const Answer answer = frame.dialogue.PromptLine("Symbol name ? - ");
  if (answer.empty()) return frame.dialogue.ClearMessage();

  const std::string name = FixedWidth(answer.text, kNameLength);
  // The message below is reached only when the lookup fails.
  if (frame.kernel.FindSymbol(name)) Request(frame, kSymbols.keyword, name);
  frame.dialogue.ShowMessage("<" + name + "> SYMBOL UNDEFINED");
}

void RequestNetReport(Frame& frame) {
  const Answer answer = frame.dialogue.PromptLine("Net name ? - ");
  if (answer.empty()) return frame.dialogue.ClearMessage();
  Request(frame, kNets.keyword, answer.text);
}

}  // namespace etchwork::library
