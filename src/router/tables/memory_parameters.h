// The sizes of the router's tables, and the file that sets them: lines of a key and a number.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/text_reader.h"

namespace etchwork::router {

inline constexpr std::string_view kMemoryParameterFile = "KESTRAVO.PRF";

// The defaults hold when there is no file.
struct MemoryParameters {
  int bend_points = 32000;
  int branches = 1600;
  int components = 4000;
  int nets = 10000;
  int nodes = 1600;
  int padstacks = 2000;
  int symbols = 2000;
  int symbol_entries = 10000;
};

// The sizes, or the message that says what is wrong with the file.
std::variant<MemoryParameters, std::string> ParseMemoryParameters(TextReader file);

}  // namespace etchwork::router
