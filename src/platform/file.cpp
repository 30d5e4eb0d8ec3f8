#include "platform/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/linux_calls.h"
#include "platform/text_reader.h"

namespace etchwork {
namespace {

constexpr int kClosed = -1;

// A count may come from a damaged file, so room is made only as the bytes arrive.
constexpr std::size_t kReadStep = 1 << 20;

Error Failure(bool is_device) { return is_device ? Error::kDevice : LastError(); }

}  // namespace

File::File(int descriptor, bool is_device) : descriptor_(descriptor), is_device_(is_device) {}

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, kClosed)), is_device_(other.is_device_) {}

File& File::operator=(File&& other) noexcept {
  std::swap(descriptor_, other.descriptor_);
  std::swap(is_device_, other.is_device_);
  return *this;
}

File::~File() {
  if (descriptor_ != kClosed) close(descriptor_);
}

Result<std::string> File::Read(std::size_t count) {
  std::string bytes;
  while (bytes.size() < count) {
    const std::size_t filled = bytes.size();
    bytes.resize(filled + std::min(count - filled, kReadStep));
    const ssize_t got = read(descriptor_, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno != EINTR) return Failure(is_device_);

    bytes.resize(filled + std::max<ssize_t>(got, 0));
    if (got == 0) break;
  }
  return bytes;
}

Result<void> File::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t taken = write(descriptor_, bytes.data(), bytes.size());
    if (taken < 0 && errno != EINTR) return Failure(is_device_);
    bytes.remove_prefix(std::max<ssize_t>(taken, 0));
  }
  return {};
}

Result<void> File::WriteLine(std::string_view line) { return Write(std::string(line) + kLineEnd); }

Result<void> File::Seek(std::int64_t offset) {
  if (offset < 0) return Error::kOverflow;
  if (lseek(descriptor_, offset, SEEK_SET) < 0) return Failure(is_device_);
  return {};
}

Result<std::int64_t> File::Length() const {
  struct stat status;
  if (fstat(descriptor_, &status) != 0) return Failure(is_device_);
  return status.st_size;
}

Result<void> File::Close() {
  if (descriptor_ != kClosed && close(std::exchange(descriptor_, kClosed)) != 0) {
    return Failure(is_device_);
  }
  return {};
}

Result<std::string> File::GetRecord(int number, int length) {
  if (length < 0) return Error::kOverflow;
  const Result<void> sought = Seek((std::int64_t{number} - 1) * length);
  if (!sought) return sought.error();

  Result<std::string> record = Read(length);
  if (record) record->resize(length);
  return record;
}

Result<void> File::PutRecord(int number, std::string_view record) {
  const Result<void> sought = Seek((std::int64_t{number} - 1) * std::ssize(record));
  return sought ? Write(record) : sought;
}

}  // namespace etchwork
