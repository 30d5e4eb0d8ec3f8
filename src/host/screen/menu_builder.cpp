/*
 * Turns the split lines of a menu file into the entries of one Menu and the captions in the set's
 * cells. AddLine chooses by the first word and takes what it does not know for an item line.
 * Entries come in through Put and go out through Erase, which keep items, cells, selection and the
 * mark for item 1 in step. Finish comes after the last line, since it must know whether item 1 was
 * dealt with.
 */
#include "host/screen/menu_builder.h"

#include <algorithm>
#include <utility>

namespace etchwork::host {
namespace {

constexpr int kFirstLegendItem = 15;

constexpr std::pair<std::string_view, ItemKind> kKindSigns[] = {
    {"-", ItemKind::kLabel}, {"F", ItemKind::kAction}, {"C", ItemKind::kChoice},
    {"A", ItemKind::kTool},  {"<", ItemKind::kBack},
};

// What stands before and behind the separator.
struct Halves {
  // Both halves are views into the caller's text and must not outlive it.
  std::string_view first;
  std::optional<std::string_view> second;
};

Halves Split(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  // Without a separator `second` is missing, not empty, so callers can tell "5" from "5/".
  if (at == std::string_view::npos) return {text};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<int> ItemNumber(std::string_view text) { return WholeNumber(text, 1, kLastItem); }

// "F", "C=2" or ">50".
std::optional<MenuEntry> ParseKind(std::string_view text) {
  if (text.starts_with('>')) {
    const auto menu = WholeNumber(text.substr(1), 0, kLastMenu);
    if (!menu) return std::nullopt;
    return MenuEntry{.kind = ItemKind::kLink, .value = *menu};
  }

  // "C=2" gives a choice with value 2; a plain "F" gets value 0.
  const Halves halves = Split(text, '=');
  const auto value = WholeNumber(halves.second.value_or("0"), kLeastWord, kGreatestWord);
  for (const auto& [sign, kind] : kKindSigns) {
    if (sign == halves.first && value) return MenuEntry{.kind = kind, .value = *value};
  }
  return std::nullopt;
}

// "@780" or "@33/14".
std::optional<CellHandle> ParseSharedCell(std::string_view text) {
  if (!text.starts_with('@')) return std::nullopt;

  const Halves halves = Split(text.substr(1), '/');
  if (!halves.second) {
    const auto handle = WholeNumber(halves.first, 1, kGreatestWord);
    return handle ? std::optional(CellHandle(*handle)) : std::nullopt;
  }
  const auto menu = WholeNumber(halves.first, 0, kLastMenu);
  const auto item = WholeNumber(*halves.second, 0, kLastItem);
  // "@33/14" is the own cell of item 14 in menu 33: 1000 + 20 * 33 + 14 = 1674.
  return menu && item ? std::optional(OwnCell({*menu, *item})) : std::nullopt;
}

std::string TextAt(std::span<const Token> texts, std::size_t index) {
  return index < texts.size() ? texts[index].text : "";
}

}  // namespace

MenuBuilder::MenuBuilder(MenuSet& set, int number)
    : set_(set), number_(number), menu_(set.menus[number]) {
  // OfferHeading relies on item 0 being there. Lines cannot remove it, as ItemNumber begins at 1.
  Put(0, {}, "");
}

void MenuBuilder::OfferHeading(const std::string& title, const std::string& help) {
  MenuEntry& heading = *menu_.items[0];
  // An empty title counts as none, so a later offer can still fill it.
  if (set_.cells[heading.cell].empty()) set_.cells[heading.cell] = title;
  if (heading.help.empty()) heading.help = help;
}

Mistake MenuBuilder::AddLine(std::span<const Token> words) {
  const std::string& first = words.front().text;
  if (first == "keys") return AddKeyLegends(words.subspan(1));
  if (first == "without") return Remove(words.subspan(1));
  if (first == "select") return Select(words.subspan(1));

  if (first == "view-menu") {
    set_.view_menu = number_;
  } else if (first == "layer-list") {
    set_.layer_list = number_;
  } else {
    return AddItem(words);
  }
  return std::nullopt;
}

void MenuBuilder::Finish() {
  // Also settled by "without 1", which thus leaves the menu with no way back.
  if (item_1_settled_) return;
  Put(1, {.kind = ItemKind::kBack, .help = "Go back to the menu before this one"}, "Back");
}

Mistake MenuBuilder::AddItem(std::span<const Token> words) {
  // "3/4" describes item 3 and makes item 4 a second label for it.
  const Halves numbers = Split(words[0].text, '/');
  const auto item = ItemNumber(numbers.first);
  const auto label = ItemNumber(numbers.second.value_or(""));
  if (!item || (numbers.second && !label)) return "\"" + words[0].text + "\" is no item number";
  if (words.size() < 2) return "the item has no kind";

  std::string_view kind = words[1].text;
  // "C=2*" is parsed as "C=2" and selects the item.
  const bool selected = kind.ends_with('*');
  auto entry = ParseKind(kind.substr(0, kind.size() - (selected ? 1 : 0)));
  if (!entry || words[1].quoted) return "\"" + words[1].text + "\" is no kind of item";

  const auto texts = words.subspan(2);
  // The texts are the caption, then the second label's caption if there is one, then the help.
  const std::size_t help_index = label ? 2 : 1;
  if (texts.size() > help_index + 1) return "the item has too many texts";
  for (const Token& text : texts) {
    if (text.quoted) continue;
    // Only the first text, the caption, may be an unquoted word, and then it must name a shared
    // cell.
    const auto cell = &text == &texts.front() ? ParseSharedCell(text.text) : std::nullopt;
    if (!cell) return text.text + " must stand in double quotes";
    entry->cell = *cell;
  }

  entry->help = TextAt(texts, help_index);
  Put(*item, *entry, TextAt(texts, 0));
  if (label) Put(*label, {}, TextAt(texts, 1));
  // Must follow Put, whose Erase drops a selection of the same item.
  if (selected) menu_.selected = *item;
  return std::nullopt;
}

Mistake MenuBuilder::AddKeyLegends(std::span<const Token> legends) {
  // Legends fill free items from 15 upwards on the screen's list, that is 15, 14, 13 and so on.
  // The search never turns back, since all it has passed are taken, and it stops short of the
  // title.
  int item = kFirstLegendItem;
  for (const Token& legend : legends) {
    while (item > 0 && menu_.items[item]) --item;
    if (item == 0) return "there is no room for the key \"" + legend.text + '"';
    Put(item, {}, legend.text);
  }
  return std::nullopt;
}

Mistake MenuBuilder::Remove(std::span<const Token> ranges) {
  for (const Token& range : ranges) {
    const Halves ends = Split(range.text, '-');
    const auto from = ItemNumber(ends.first);
    // A single number is a range of one, and "7-3" removes the same items as "3-7".
    const auto to = ItemNumber(ends.second.value_or(ends.first));
    if (!from || !to) return "\"" + range.text + "\" names no items";
    for (int item = std::min(*from, *to); item <= std::max(*from, *to); ++item) Erase(item);
  }
  return std::nullopt;
}

Mistake MenuBuilder::Select(std::span<const Token> words) {
  // Zero is allowed here: it is what `selected` holds when no item is chosen.
  const auto item = words.size() == 1 ? WholeNumber(words[0].text, 0, kLastItem) : std::nullopt;
  if (!item || !menu_.items[*item]) return "select takes one item of the menu";
  menu_.selected = *item;
  return std::nullopt;
}

// An entry that shares a cell takes no caption.
void MenuBuilder::Put(int item, MenuEntry entry, const std::string& caption) {
  // Clears the item's own cell too, so no old caption stays behind when the new entry shares
  // another cell.
  Erase(item);
  if (!entry.cell) {
    entry.cell = OwnCell({number_, item});
    set_.cells[entry.cell] = caption;
  }
  menu_.items[item] = std::move(entry);
}

void MenuBuilder::Erase(int item) {
  menu_.items[item].reset();
  set_.cells.erase(OwnCell({number_, item}));
  if (menu_.selected == item) menu_.selected = 0;
  if (item == 1) item_1_settled_ = true;
}

}  // namespace etchwork::host
