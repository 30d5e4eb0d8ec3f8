// What the interactive placer hands to the automatic ones, its set-up file, and the net handles.

#include "fuzz/harness.h"
#include "placement/net_blocks.h"
#include "placement/placer_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const std::string_view bytes = fuzzing::Bytes(data, size);
  if (const auto hand_over = placement::UnpackHandOver(bytes)) {
    static_cast<void>(placement::PackHandOver(*hand_over));
  }
  if (const auto setup = placement::UnpackSetup(bytes)) {
    static_cast<void>(placement::PackSetup(*setup));
  }
  static_cast<void>(placement::UnpackHandles(bytes));
  return 0;
}
