// The small text files in which programs keep their settings between runs, and the request files
// that hand a job to a plot program: where such a file lies, how it is read, and how it is kept.
#pragma once

#include <string>
#include <string_view>

#include "kernel/kernel.h"
#include "platform/file_system.h"
#include "platform/numbers.h"

namespace etchwork {

// The path of a file in the program directory, where the suite keeps its settings.
std::string ProgramFile(Kernel& kernel, std::string_view name);

// Reads a file that is good as a whole or not at all: the caller takes every item, and asks once
// at the end whether they were all there and in range.
class ItemReader {
 public:
  ItemReader(FileSystem& files, std::string_view path);

  bool ok() const { return ok_; }
  void Require(bool condition) { ok_ = ok_ && condition; }

  double Number();
  int Integer(int least = kLeastWord, int greatest = kGreatestWord);  // Never out of that range.
  bool Flag() { return Integer() != 0; }
  std::string Text();
  std::string Line();

  // A text up to its first blank that can be joined to a directory.
  std::string Name();

 private:
  template <typename T>
  T Take(Result<T> item) {
    Require(static_cast<bool>(item));
    return item.value_or({});
  }

  bool ok_ = true;  // First, since opening the file may clear it.
  TextReader reader_;
};

// Writes the settings anew, whole or not at all. Settings that cannot be kept are no reason to hold
// the user up: they hold for this run, and the next one starts from the file as it was.
void KeepSettings(FileSystem& files, std::string_view path, std::string_view text);

}  // namespace etchwork
