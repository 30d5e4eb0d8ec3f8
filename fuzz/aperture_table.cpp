// The aperture table, ".APT".

#include "fuzz/harness.h"
#include "modules/aperture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  fuzzing::Drive& drive = fuzzing::TheDrive();
  drive.Put("C:\\FUZZ.APT", fuzzing::Bytes(data, size));
  // The table is asked for without the ".APT" that it was stored under. The result is dropped, as
  // only crashes count.
  static_cast<void>(ReadApertureTable(drive.files, "C:\\FUZZ"));
  return 0;
}
