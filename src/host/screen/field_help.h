// What the help line under the text screen says about the hot fields of the running program. The
// texts come from a file in the notation of the menu sets, data/menus/README.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kernel/menus.h"
#include "platform/file_system.h"

namespace etchwork::host {

class FieldHelp {
 public:
  // For the fields whose id lies from `first` to `last` and, if given, that are `width` wide.
  struct Entry {
    int first = 0;
    int last = 0;
    std::optional<int> width;
    std::string text;
  };

  FieldHelp() = default;
  explicit FieldHelp(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  // The first entry that fits; empty when none does.
  std::string_view Of(const HotField& field) const;

 private:
  std::vector<Entry> entries_;
};

struct FieldHelpFile {
  FieldHelp help;
  std::string mistake;  // The first one, as "FILE:LINE: reason"; empty for a sound file.
};

// Takes the entries of one program, named as the loader names it. A file that cannot be read gives
// no help and names no mistake: the help line is only a courtesy.
FieldHelpFile ReadFieldHelp(FileSystem& files, std::string_view path, std::string_view program);

}  // namespace etchwork::host
