// The ASCII alias list: "*" and a parent's name, then the names of its aliases, and so on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/library_files.h"

namespace etchwork::library::aliases {

struct ListItem {
  std::string name;  // Not padded.
  bool is_parent = false;

  bool operator==(const ListItem&) const = default;
};

// No name begins with a character beyond ASCII's printable ones.
bool BeginsLikeName(std::string_view text);

// Items stand between commas or line ends. What cannot be a name is left out.
std::vector<ListItem> ReadAliasList(TextReader reader);

// By parent, and by name within each.
std::vector<ListItem> GroupByParent(std::vector<Alias> records);

std::string ListLine(const ListItem& item);

}  // namespace etchwork::library::aliases
