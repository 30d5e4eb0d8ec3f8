// The artwork file, ".ART", read from a drive as the post-processors read it.

#include "postprocess/gerber_input/artwork_file.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  fuzzing::Drive& drive = fuzzing::TheDrive();
  drive.Put("C:\\FUZZ.ART", fuzzing::Bytes(data, size));
  static_cast<void>(postprocess::ReadArtwork(drive.files, "C:\\FUZZ.ART"));
  return 0;
}
