// The check's error file as the front end reads it, and its parameter words.

#include "check/check_parameters.h"
#include "check/check_records.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const std::string_view bytes = fuzzing::Bytes(data, size);
  static_cast<void>(check::UnpackReport(bytes));
  static_cast<void>(check::ReadParameterWords(check::ParameterWords(bytes)));
  return 0;
}
