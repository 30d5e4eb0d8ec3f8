// Names from files become paths: none may lead out of its drive's directory.

#include <cstdlib>

#include "fuzz/harness.h"
#include "platform/dos_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const std::string_view path = fuzzing::Bytes(data, size);
  static_cast<void>(ParseDosPath(path, Wildcards::kAllowed));

  fuzzing::Drive& drive = fuzzing::TheDrive();
  if (const auto linux_path = drive.files.LinuxPath(path)) {
    const auto inside = linux_path->lexically_normal().lexically_relative(drive.directory.path());
    if (inside.empty() || *inside.begin() == "..") std::abort();
  }
  return 0;
}
