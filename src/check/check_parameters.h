// What the check processor is told, by "CHECK.PRM" or on its command line: words such as
// "P=C_PAD.TMP" and "GP=8".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace etchwork::check {

// In mils. A test without a clearance is not made.
struct Clearances {
  std::optional<int> pad_pad;
  std::optional<int> trace_pad;
  std::optional<int> trace_trace;

  bool operator==(const Clearances&) const = default;
};

struct CheckParameters {
  std::optional<std::string> pad_file;
  std::optional<std::string> trace_file;
  std::optional<std::string> error_file;
  Clearances clearances;
};

std::string ParameterFileText(const CheckParameters& parameters);

// The words of a parameter file, as far as they fit 600 characters with one more for each.
std::vector<std::string> ParameterWords(std::string_view text);

// Only the first ten count. Of a word that is given twice, the last holds.
CheckParameters ReadParameterWords(const std::vector<std::string>& words);

}  // namespace etchwork::check
