// A menu set of a test's own.
#pragma once

#include <string_view>

#include "support/test_kernel.h"

namespace etchwork {

// Loads the set "TEST" from the text of its menu file.
[[nodiscard]] inline bool LoadTestMenus(TestKernel& kernel, std::string_view text) {
  kernel.home.Write("TEST.MEN", text);
  return kernel.LoadMenuPart(MenuPart::kMenus, "TEST.MEN") &&
         kernel.LoadMenuPart(MenuPart::kCaptions, "TEST.MEN") &&
         kernel.LoadMenuPart(MenuPart::kHelpTexts, "TEST.MEN");
}

}  // namespace etchwork
