// The printer plot batch list: plot files to print one after another, each in a style of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/units.h"
#include "plotting/printer_plot/print_style.h"

namespace etchwork::plotting::printing {

inline constexpr std::string_view kBatchListExtension = ".FNK";
inline constexpr int kMostBatchEntries = 25;

struct BatchEntry {
  std::string directory;  // Empty when the entry names none.
  std::string name;
  std::string extension;
  PrintStyle style;
};

// What an entry does not say is taken from `style`. Nothing when any entry is invalid.
std::optional<std::vector<BatchEntry>> ReadBatchList(std::string text, const Units& units,
                                                     const PrintStyle& style);

}  // namespace etchwork::plotting::printing
