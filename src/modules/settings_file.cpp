#include "modules/settings_file.h"

namespace etchwork {

std::string ProgramFile(Kernel& kernel, std::string_view name) {
  return kernel.GetSystemString(SystemString::kProgramDirectory).append(name);
}

}  // namespace etchwork
