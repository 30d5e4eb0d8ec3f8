// The check processor on its three files, parted as harness.h says: the parameters, and the pads
// and the traces under the names that the front end gives them. Its report is read back as the
// front end reads it.

#include "check/check_records.h"
#include "check/processor/bofriman.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const auto pieces = fuzzing::Pieces(fuzzing::Bytes(data, size), 3);
  fuzzing::Drive& drive = fuzzing::TheDrive();
  drive.Put("check.prm", pieces[0]);
  drive.Put("C_PAD.TMP", pieces[1]);
  drive.Put("C_TRC.TMP", pieces[2]);
  static_cast<void>(drive.files.Remove("C_ERR.TMP"));
  static_cast<void>(check::CheckMain(drive.files, {}));
  if (const auto report = drive.files.ReadFile("C_ERR.TMP")) {
    static_cast<void>(check::UnpackReport(*report));
  }
  return 0;
}
