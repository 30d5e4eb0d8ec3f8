// The notation that symbol and device files share: one record a line, which is a keyword and its
// fields, each behind one blank.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/numbers.h"

namespace etchwork::host {

// A keyword and its numbers, without a line end.
std::string NumberRecord(std::string_view keyword, std::initializer_list<int> numbers);

// A keyword and a text, without a line end. Line breaks in the text become blanks.
std::string TextRecord(std::string_view keyword, std::string_view text);

// After the first thing that is not as expected it finds no more records, and so no last one.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

  void Fail() { rest_ = {}; }

  // Takes the keyword if the next record has it.
  bool Opens(std::string_view keyword);

  int TakeNumber(int least = kLeastWord, int greatest = kGreatestWord);
  int TakeByte() { return TakeNumber(0, 0xFF); }
  std::string TakeBytes(int count);  // Of any values, line ends too.

  // Both go on to the next line. Lines end in CR LF or LF.
  std::string TakeRestOfLine();
  void EndLine();

 private:
  bool Skip(std::string_view expected);

  std::string_view rest_;
};

}  // namespace etchwork::host
