// What the fuzz targets share. Each target is one file that defines LLVMFuzzerTestOneInput and
// hands the bytes to the readers of one family of files, in process, as the programs would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "support/temporary_directory.h"

namespace etchwork::fuzzing {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A drive C: of its own, made at the first input and kept for the life of the process, since a
// directory for every input would cost more than most readers do.
struct Drive {
  TemporaryDirectory directory;
  Drives files{directory.path()};

  void Put(std::string_view path, std::string_view bytes) {
    static_cast<void>(files.WriteFile(path, bytes));
  }
};

inline Drive& TheDrive() {
  static Drive drive;
  return drive;
}

// For readers that take several files together: the input cut at each "\n##\n", padded with empty
// pieces to `count`, the last taking the rest.
inline std::vector<std::string_view> Pieces(std::string_view bytes, std::size_t count) {
  constexpr std::string_view kBetween = "\n##\n";
  std::vector<std::string_view> pieces;
  while (pieces.size() + 1 < count) {
    const std::size_t end = bytes.find(kBetween);
    if (end == std::string_view::npos) break;
    pieces.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + kBetween.size());
  }
  pieces.push_back(bytes);
  pieces.resize(count);
  return pieces;
}

}  // namespace etchwork::fuzzing
