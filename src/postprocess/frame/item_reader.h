// Reads a parameter or request file that is good as a whole or not at all: the caller takes every
// item, and asks once at the end whether they were all there and in range.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/numbers.h"

namespace etchwork::postprocess {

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

}  // namespace etchwork::postprocess
