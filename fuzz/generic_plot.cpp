// The generic plot file that TARVEN writes and PESTROVA reads.

#include "fuzz/harness.h"
#include "plotting/generic_format/generic_plot_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  static_cast<void>(plotting::ReadGenericPlot(std::string(fuzzing::Bytes(data, size))));
  return 0;
}
