#include "host/board/record_lines.h"

#include <algorithm>
#include <charconv>

namespace etchwork::host {

std::string NumberRecord(std::string_view keyword, std::initializer_list<int> numbers) {
  std::string record(keyword);
  for (const int number : numbers) record += " " + std::to_string(number);
  return record;
}

std::string TextRecord(std::string_view keyword, std::string_view text) {
  std::string record = std::string(keyword) + " ";
  for (const char character : text) {
    record += character == '\r' || character == '\n' ? ' ' : character;
  }
  return record;
}

bool RecordReader::Opens(std::string_view keyword) {
  return rest_.substr(0, rest_.find_first_of(" \r\n")) == keyword && Skip(keyword);
}

int RecordReader::TakeNumber(int least, int greatest) {
  int number = 0;
  if (Skip(" ")) {
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    rest_.remove_prefix(end - rest_.data());
    if (error == std::errc() && number >= least && number <= greatest) return number;
  }
  Fail();
  return 0;
}

std::string RecordReader::TakeBytes(int count) {
  if (!Skip(" ") || std::ssize(rest_) < count) Fail();
  std::string bytes(rest_.substr(0, count));
  Skip(bytes);
  return bytes;
}

// A carriage return that does not end the line is read as the blank that TextRecord writes for it,
// so that a name read once reads the same after it has been saved.
std::string RecordReader::TakeRestOfLine() {
  Skip(" ");
  std::string_view line = rest_.substr(0, rest_.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::string text(line);
  std::ranges::replace(text, '\r', ' ');
  Skip(line);
  EndLine();
  return text;
}

void RecordReader::EndLine() {
  if (!Skip("\r\n") && !Skip("\n")) Fail();
}

bool RecordReader::Skip(std::string_view expected) {
  if (!rest_.starts_with(expected)) return false;
  rest_.remove_prefix(expected.size());
  return true;
}

}  // namespace etchwork::host
