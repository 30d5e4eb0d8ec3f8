// The numbered texts that programs leave for each other: directories, drivers and a title.
#pragma once

#include <array>
#include <string>

#include "kernel/parameters.h"

namespace etchwork::host {

// The numbers of the blocks into which modules are loaded. Programs learn them from system strings.
enum class ModuleBlock { kNone, kPlotDriver, kOutputDevice, kUtilityModule, kPrinterDriver };

class SystemStrings {
 public:
  // With the texts that the suite starts with.
  SystemStrings();

  static bool Exists(SystemString which);
  static ModuleBlock BlockOf(SystemString which);

  std::string& operator[](SystemString which) { return texts_[static_cast<int>(which)]; }
  const std::string& operator[](SystemString which) const {
    return texts_[static_cast<int>(which)];
  }

 private:
  std::array<std::string, static_cast<int>(SystemString::kProgramDirectory) + 1> texts_;
};

}  // namespace etchwork::host
