// An open file, or the printer. It is closed when it goes out of scope, so also by a chain.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace etchwork {

// Bytes pass unchanged and unbuffered: a write that fails says so itself.
class File {
 public:
  // Takes over a Linux file descriptor. Every failure of a device is kDevice.
  explicit File(int descriptor, bool is_device = false);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Fewer than `count` bytes only at the end of the file.
  Result<std::string> Read(std::size_t count);
  Result<void> Write(std::string_view bytes);
  Result<void> WriteLine(std::string_view line);  // Adds CR LF.
  Result<void> Seek(std::int64_t offset);
  Result<std::int64_t> Length() const;
  Result<void> Close();

  // Records count from 1. Beyond the end of the file a record reads as zeros.
  Result<std::string> GetRecord(int number, int length);
  Result<void> PutRecord(int number, std::string_view record);

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
  bool is_device_;
};

}  // namespace etchwork
