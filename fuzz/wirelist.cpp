// The layout wirelist, ".WRL".

#include "exchange/wirelist/wirelist_file.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  // Every input gets a new reader over its own copy of the bytes, so no reading position carries
  // over.
  TextReader file{std::string(fuzzing::Bytes(data, size))};
  static_cast<void>(exchange::wirelist::ReadWirelist(file));
  return 0;
}
