// Reads the contents of a text file line by line or item by item.
#pragma once

#include <cstddef>
#include <string>

#include "platform/result.h"

namespace etchwork {

// What ends a line that the programs write.
inline constexpr char kLineEnd[] = "\r\n";

// Lines end in CR LF, CR or LF, and byte 26 ends the text. Reading on gives kPastEnd.
class TextReader {
 public:
  explicit TextReader(std::string text);

  bool AtEnd() const;
  Result<std::string> ReadLine();

  // Up to a comma or the line end, without outer blanks; or what stands between double quotes.
  Result<std::string> ReadTextItem();

  // Skips blanks and line ends; the TextValue of what stands before the next blank, comma or end.
  Result<double> ReadNumberItem();

  // The same, rounded; kOverflow beyond 16 bits.
  Result<int> ReadIntegerItem();

  // Bytes used up, for a progress display.
  std::size_t position() const { return position_; }
  std::size_t size() const { return text_.size(); }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace etchwork
