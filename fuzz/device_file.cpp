// The device files of the library, ".DEV": what parses must be written again.

#include "host/board/device_file.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  if (const auto device = host::ParseDeviceFile(fuzzing::Bytes(data, size))) {
    static_cast<void>(host::DeviceFileBytes(*device));
  }
  return 0;
}
