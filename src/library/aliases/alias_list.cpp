/*
 * Turns the text of an alias list into items, and alias records into items and lines. Reading
 * keeps the order of the text, since an alias belongs to the last parent before it.
 */
#include "library/aliases/alias_list.h"

#include <algorithm>
#include <tuple>

#include "platform/text.h"

namespace etchwork::library::aliases {
namespace {

constexpr char kParentMark = '*';

}  // namespace

bool BeginsLikeName(std::string_view text) {
  // Without the cast, a character from 0x80 up would be negative where char is signed, and would
  // pass.
  return !text.empty() && static_cast<unsigned char>(text.front()) <= '~';
}

std::vector<ListItem> ReadAliasList(TextReader reader) {
  std::vector<ListItem> items;
  bool under_refused_parent = false;
  while (const auto text = reader.ReadTextItem()) {
    const bool is_parent = text->starts_with(kParentMark);
    // The mark is not counted in the length. A lone mark gives an empty name, which is skipped and
    // leaves the parent before it in force.
    const std::string name = CutAtBlank(text->substr(is_parent ? 1 : 0, kNameLength));
    if (name.empty()) continue;

    // The aliases of a parent that is left out must not fall to the one before it.
    if (is_parent) under_refused_parent = !BeginsLikeName(name);
    if (BeginsLikeName(name) && !under_refused_parent) items.push_back({name, is_parent});
  }
  return items;
}

std::vector<ListItem> GroupByParent(std::vector<Alias> records) {
  std::ranges::sort(records, {},
                    [](const Alias& alias) { return std::tie(alias.parent, alias.name); });

  std::vector<ListItem> items;
  // Points into the sorted records, which do not change during the loop. Aliases B and A of P and
  // C of Q give *P, A, B, *Q, C.
  const std::string* parent = nullptr;
  for (const Alias& alias : records) {
    if (!parent || *parent != alias.parent) items.push_back({alias.parent, /*is_parent=*/true});
    parent = &alias.parent;
    items.push_back({alias.name});
  }
  return items;
}

std::string ListLine(const ListItem& item) {
  const std::string name = FixedWidth(item.name, kNameLength);
  return item.is_parent ? kParentMark + name : name;
}

}  // namespace etchwork::library::aliases
