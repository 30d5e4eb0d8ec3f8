// A menu file, beside the shipped files that menu files include.

#include <filesystem>

#include "fuzz/harness.h"
#include "host/screen/menu_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  // The initializer runs at the first input only. A second copy would throw on the files already
  // there, while the drive and its menus last as long as the process.
  static fuzzing::Drive& drive = []() -> fuzzing::Drive& {
    fuzzing::Drive& made = fuzzing::TheDrive();
    std::filesystem::copy(ETCHWORK_DATA "/menus", made.directory.path() / "MENUS");
    return made;
  }();
  drive.Put("C:\\MENUS\\FUZZ.MEN", fuzzing::Bytes(data, size));
  static_cast<void>(host::ReadMenuFile(drive.files, "C:\\MENUS\\FUZZ.MEN"));
  return 0;
}
