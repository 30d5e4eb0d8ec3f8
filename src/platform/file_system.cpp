#include "platform/file_system.h"

#include <cstdint>
#include <utility>

namespace etchwork {
namespace {

Result<void> WriteAndClose(Result<File> file, std::string_view bytes) {
  if (!file) return file.error();
  const Result<void> written = file->Write(bytes);
  return written ? file->Close() : written;
}

}  // namespace

bool FileSystem::Exists(std::string_view path) { return static_cast<bool>(OpenRead(path)); }

Result<std::string> FileSystem::ReadFile(std::string_view path) {
  Result<File> file = OpenRead(path);
  if (!file) return file.error();
  const Result<std::int64_t> length = file->Length();
  if (!length) return length.error();

  // Far beyond any file of the suite, and well within memory.
  constexpr std::int64_t kLargestWholeFile = std::int64_t{256} << 20;
  if (*length > kLargestWholeFile) return Error::kOverflow;
  return file->Read(*length);
}

Result<TextReader> FileSystem::OpenText(std::string_view path) {
  Result<std::string> text = ReadFile(path);
  if (!text) return text.error();
  return TextReader(*std::move(text));
}

Result<void> FileSystem::WriteFile(std::string_view path, std::string_view bytes) {
  return WriteAndClose(Create(path), bytes);
}

Result<void> FileSystem::PrintBytes(std::string_view bytes) {
  if (!WriteAndClose(Create(kPrinterPath), bytes)) return Error::kDevice;
  return {};
}

PathPieces SplitPath(std::string_view path) {
  const auto take = [&path](std::size_t count) {
    std::string piece(path.substr(0, count));
    path.remove_prefix(piece.size());
    return piece;
  };

  PathPieces pieces;
  if (path.size() >= 2 && path[1] == ':') pieces.drive = take(2);
  if (const std::size_t last = path.find_last_of("\\/"); last != std::string_view::npos) {
    pieces.directory = take(last + 1);
  }
  pieces.name = take(path.rfind('.'));
  pieces.extension = path;
  return pieces;
}

bool IsPlainName(std::string_view name) {
  return name.find_first_of("\\/:") == std::string_view::npos;
}

}  // namespace etchwork
