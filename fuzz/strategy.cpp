// The router's strategy files.

#include "router/strategy/strategy.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  // Only a strategy that unpacks is packed again, and the packed bytes are not compared with the
  // input.
  if (const auto strategy = router::UnpackStrategy(fuzzing::Bytes(data, size))) {
    static_cast<void>(router::PackStrategy(*strategy));
  }
  return 0;
}
