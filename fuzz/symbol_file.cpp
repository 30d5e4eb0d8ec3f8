// The symbol files of the libraries, ".LAY" and ".SCH": what parses must be written again.

#include "host/board/symbol_file.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  if (const auto symbol = host::ParseSymbolFile(fuzzing::Bytes(data, size))) {
    static_cast<void>(host::SymbolFileBytes(*symbol));
  }
  return 0;
}
