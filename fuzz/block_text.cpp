// The block text input file of GOSTEN, obeyed to its end.

#include "fuzz/harness.h"
#include "library/blocks/text_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  library::gosten::TextInputFile file(TextReader(std::string(fuzzing::Bytes(data, size))), {});
  while (file.NextText()) file.settings.FeedLine(100);
  return 0;
}
