// A plot job travels with its board, as the values of a hidden component on a page of its own.
#pragma once

#include <span>
#include <string_view>

#include "kernel/kernel.h"

namespace etchwork::postprocess {

struct JobPlace {
  PageId page;
  std::string_view page_name;
  std::string_view component;
};

// Both work from any page. Reading fails unless the component has just so many values.
[[nodiscard]] bool ReadJobValues(Kernel& kernel, const JobPlace& place, std::span<double> values);
void WriteJobValues(Kernel& kernel, const JobPlace& place, std::span<const double> values);

}  // namespace etchwork::postprocess
