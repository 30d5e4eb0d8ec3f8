#include "support/temporary_directory.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace etchwork {

TemporaryDirectory::TemporaryDirectory() {
  std::string name = std::filesystem::temp_directory_path() / "etchwork-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    std::perror(name.c_str());
    std::abort();
  }
  path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// A file that could not be written whole would pass for a damaged one, so the test stops instead.
void TemporaryDirectory::Write(const std::filesystem::path& file, std::string_view bytes) const {
  std::filesystem::create_directories((path_ / file).parent_path());
  std::ofstream stream(path_ / file, std::ios::binary);
  stream << bytes;
  stream.close();
  if (!stream) {
    std::perror((path_ / file).c_str());
    std::abort();
  }
}

std::string TemporaryDirectory::Read(const std::filesystem::path& file) const {
  std::ostringstream bytes;
  bytes << std::ifstream(path_ / file, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace etchwork
