/*
 * Turns the lines of the file into a full set of table sizes, or into a message about the first
 * fault met. One table of settings drives the parsing, the range check and both messages. Each key
 * in the table must occur in the file: the defaults do not fill in for one left out.
 */
#include "router/tables/memory_parameters.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace etchwork::router {
namespace {

struct Setting {
  std::string_view key;
  int MemoryParameters::*count;
  int least;
  int greatest;
  std::string_view name_when_wrong;
  std::string_view name_when_missing;
};

constexpr Setting kSettings[] = {
    {"BEND", &MemoryParameters::bend_points, 1000, 65000, "bending points", "Bending points"},
    {"BRANCH", &MemoryParameters::branches, 500, 65000, "branches", "Branches"},
    {"COMPONENT", &MemoryParameters::components, 100, 10000, "components", "Components"},
    {"NET", &MemoryParameters::nets, 100, 10000, "nets", "Nets"},
    {"NODE", &MemoryParameters::nodes, 500, 65000, "nodes", "Nodes"},
    {"PADSTACK", &MemoryParameters::padstacks, 100, 5000, "padstacks", "Padstacks"},
    {"SYMBOL", &MemoryParameters::symbols, 50, 10000, "symbols", "Symbols"},
    {"SYMBOLENTRY", &MemoryParameters::symbol_entries, 1000, 65000, "symbolentrys",
     "Symbol entries"},
};

std::string RangeMessage(const Setting& setting) {
  return "Number of " + std::string(setting.name_when_wrong) + " is outside range (" +
         std::to_string(setting.least) + " - " + std::to_string(setting.greatest) + ") <ENTER>";
}

std::string MissingMessage(const Setting& setting) {
  return "Number of " + std::string(setting.name_when_missing) + " is not defined <ENTER>";
}

}  // namespace

// A line with any other key, such as REM, is a comment. Of two lines with one key the first holds.
std::variant<MemoryParameters, std::string> ParseMemoryParameters(TextReader file) {
  MemoryParameters sizes;
  std::set<std::string_view> defined;
  while (const Result<std::string> line = file.ReadLine()) {
    std::string key;
    int number = 0;
    // A number that can't be read comes out as 0, below every least value, and one too big for an
    // int as the greatest int, so both end in the range message.
    std::istringstream(*line) >> key >> number;

    const Setting* setting = std::ranges::find(kSettings, key, &Setting::key);
    // The unknown key is ruled out before `setting` is followed. The set views the table's own
    // key, as `key` ends with this round.
    if (setting == std::end(kSettings) || !defined.insert(setting->key).second) continue;
    if (number < setting->least || number > setting->greatest) return RangeMessage(*setting);
    sizes.*setting->count = number;
  }

  for (const Setting& setting : kSettings) {
    if (!defined.contains(setting.key)) return MissingMessage(setting);
  }
  return sizes;
}

}  // namespace etchwork::router
