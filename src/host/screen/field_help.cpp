/*
 * Reads the help texts of one program from a file and finds the text for a hot field.
 * ReadFieldHelp splits each line into words, follows the headings that name programs, and has
 * EntryOf check the entries. The first mistake ends the reading and returns no help at all, only
 * the place and the reason.
 */
#include "host/screen/field_help.h"

#include <algorithm>

#include "host/screen/menu_set.h"
#include "host/screen/words.h"
#include "platform/text.h"

namespace etchwork::host {
namespace {

constexpr int kGreatestId = 32767;
constexpr int kGreatestWidth = 80;

// As "12" or "301-555".
std::optional<std::pair<int, int>> IdRange(std::string_view text) {
  // Without a dash this takes the whole text, and the number then serves as both ends.
  const std::size_t dash = text.find('-');
  const auto first = WholeNumber(text.substr(0, dash), 0, kGreatestId);
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return std::pair{*first, *first};
  // The first id is the lower limit of the last, so "555-301" is refused.
  const auto last = WholeNumber(text.substr(dash + 1), *first, kGreatestId);
  if (!last) return std::nullopt;
  return std::pair{*first, *last};
}

// The ids, perhaps "width" and a number, then the text.
std::optional<FieldHelp::Entry> EntryOf(const Tokens& words) {
  // Two words are ids and text, as in 12 "Name"; four add the width, as in 301-555 width 8 "Name".
  if (words.size() != 2 && words.size() != 4) return std::nullopt;
  if (!words.back().quoted || std::ssize(words.back().text) > kLongestMenuText) return std::nullopt;
  const auto ids = words[0].quoted ? std::nullopt : IdRange(words[0].text);
  if (!ids) return std::nullopt;

  FieldHelp::Entry entry{.first = ids->first, .last = ids->second, .text = words.back().text};
  if (words.size() == 4) {
    if (words[1].quoted || words[1].text != "width") return std::nullopt;
    entry.width = WholeNumber(words[2].text, 1, kGreatestWidth);
    if (!entry.width) return std::nullopt;
  }
  return entry;
}

}  // namespace

// The order of the file decides: an entry for one width must stand before a general one for the
// same ids, or it is never reached. The result points into the stored entries and is good only as
// long as they are.
std::string_view FieldHelp::Of(const HotField& field) const {
  const auto fits = [&field](const Entry& entry) {
    return field.id >= entry.first && field.id <= entry.last &&
           (!entry.width || *entry.width == field.length);
  };
  const auto entry = std::ranges::find_if(entries_, fits);
  return entry == entries_.end() ? std::string_view() : entry->text;
}

FieldHelpFile ReadFieldHelp(FileSystem& files, std::string_view path, std::string_view program) {
  const auto bytes = files.ReadFile(path);
  if (!bytes) return {};

  const PathPieces pieces = SplitPath(path);
  const std::string name = pieces.name + pieces.extension;
  const std::string text = FromUtf8(*bytes);
  std::vector<FieldHelp::Entry> entries;
  // Has three states: no heading yet, inside another program's part, and inside the wanted one.
  std::optional<bool> in_program;  // Nothing before the first program's heading.
  int number = 0;
  for (const std::string_view line : SplitLines(text)) {
    // Counted before blank lines are skipped, so the number agrees with the file.
    const std::string place = name + ':' + std::to_string(++number);
    const auto words = SplitWords(line);
    if (!words) return {.mistake = place + ": a double quote is missing"};
    if (words->empty()) continue;

    // In quotes the word is no heading and is read as part of an entry.
    if (words->front().text == "fields" && !words->front().quoted) {
      if (words->size() != 2) return {.mistake = place + ": fields takes one program's name"};
      in_program = ToUpper((*words)[1].text) == ToUpper(program);
      continue;
    }
    if (!in_program) return {.mistake = place + ": this belongs to no program"};
    const auto entry = EntryOf(*words);
    if (!entry) return {.mistake = place + ": an entry is ids, perhaps width and a number, a text"};
    // Entries of other programs are dropped only after the check, so a mistake in their part also
    // fails the file.
    if (*in_program) entries.push_back(*entry);
  }
  return {.help = FieldHelp(std::move(entries))};
}

}  // namespace etchwork::host
