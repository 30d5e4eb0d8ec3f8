// Gerber data as BRELVAN reads them into an artwork: the first byte chooses the number format, and
// the rest comes in pieces of any length, as from a file read block by block.

#include "fuzz/harness.h"
#include "postprocess/gerber_input/gerber_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  if (size == 0) return 0;
  const int choice = data[0];
  const postprocess::GerberFormat format{.whole_digits = 1 + choice % 4,
                                         .decimals = 1 + choice / 4 % 5,
                                         .omits_trailing_zeros = (choice & 0x80) != 0,
                                         .scale = choice & 0x40 ? 25.4 : 1};
  postprocess::GerberParser parser(format);
  std::string_view rest = fuzzing::Bytes(data + 1, size - 1);
  const std::size_t piece = 1 + choice % 61;
  while (!rest.empty() && !parser.ended()) {
    std::string_view block = rest.substr(0, piece);
    rest.remove_prefix(block.size());
    while (parser.NextStroke(block)) {
    }
  }
  return 0;
}
