// The board file, ".FLA": what decodes must encode again.

#include "fuzz/harness.h"
#include "host/board/database_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  if (const auto file = host::DecodeDatabase(fuzzing::Bytes(data, size))) {
    static_cast<void>(host::EncodeDatabase(file->database, file->slots));
  }
  return 0;
}
