// The library's lists: the directories of a library list, an alias file, and the alias list.

#include "fuzz/harness.h"
#include "library/aliases/alias_list.h"
#include "modules/library_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace etchwork;
  const std::string_view bytes = fuzzing::Bytes(data, size);
  fuzzing::Drive& drive = fuzzing::TheDrive();
  drive.Put("C:\\LLIB.PRM", bytes);
  static_cast<void>(ReadLibraryList(drive.files, "C:\\LLIB.PRM"));
  drive.Put("C:\\AALIAS.001", bytes);
  static_cast<void>(ReadAliasFile(drive.files, "C:\\AALIAS.001"));
  static_cast<void>(library::aliases::ReadAliasList(TextReader(std::string(bytes))));
  return 0;
}
