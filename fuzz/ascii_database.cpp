// The ASCII board database, ".ALA", loaded into a kernel's board as KORBELIN loads it.

#include "exchange/ascii_database/board_loader.h"
#include "fuzz/harness.h"
#include "support/test_kernel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  static TestKernel kernel;
  TextReader file{std::string(fuzzing::Bytes(data, size))};
  static_cast<void>(exchange::ReadAsciiDatabase(kernel, file));
  return 0;
}
