/*
 * Walks once through a text held in memory, with a single position that only moves forward. Each
 * read takes its item and then the comma or line end behind it, so the next read starts on the
 * next item. Lines, text items and number items may be mixed, since they share that position.
 */
#include "platform/text_reader.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr char kEndOfText = '\x1A';

// These move `position` on through `text`.

void SkipAll(std::string_view text, std::size_t& position, std::string_view characters) {
  position = std::min(text.find_first_not_of(characters, position), text.size());
}

bool SkipOne(std::string_view text, std::size_t& position, char character) {
  const bool is_there = position < text.size() && text[position] == character;
  if (is_there) ++position;
  return is_there;
}

void SkipLineEnd(std::string_view text, std::size_t& position) {
  // Either character may be absent, so CR LF counts as one line end and not as two.
  SkipOne(text, position, '\r');
  SkipOne(text, position, '\n');
}

void SkipSeparator(std::string_view text, std::size_t& position) {
  // Takes a comma or a line end, not both: after "a," at the end of a line, the next text item is
  // empty.
  if (!SkipOne(text, position, ',')) SkipLineEnd(text, position);
}

std::string_view TakeUpTo(std::string_view text, std::size_t& position, std::string_view stops) {
  const std::size_t start = position;
  position = std::min(text.find_first_of(stops, start), text.size());
  return text.substr(start, position - start);
}

}  // namespace

TextReader::TextReader(std::string text) : text_(std::move(text)) {
  text_.resize(std::min(text_.find(kEndOfText), text_.size()));
}

bool TextReader::AtEnd() const { return position_ >= text_.size(); }

Result<std::string> TextReader::ReadLine() {
  if (AtEnd()) return Error::kPastEnd;

  std::string line(TakeUpTo(text_, position_, "\r\n"));
  SkipLineEnd(text_, position_);
  return line;
}

Result<std::string> TextReader::ReadTextItem() {
  if (AtEnd()) return Error::kPastEnd;
  SkipAll(text_, position_, " ");

  std::string item;
  if (SkipOne(text_, position_, '"')) {
    item = TakeUpTo(text_, position_, "\"\r\n");
    // Whatever follows the closing quote is dropped up to the separator. From "A, B" x,7 with its
    // quotes the item is A, B and the next one is 7.
    TakeUpTo(text_, position_, ",\r\n");
  } else {
    item = TrimmedRight(TakeUpTo(text_, position_, ",\r\n"));
  }
  SkipSeparator(text_, position_);
  return item;
}

Result<double> TextReader::ReadNumberItem() {
  SkipAll(text_, position_, " \t\r\n");
  if (AtEnd()) return Error::kPastEnd;

  const double value = TextValue(TakeUpTo(text_, position_, " \t,\r\n"));
  // In "12 ,5" the blank must go before the comma can be taken; otherwise the next item would
  // start at the comma and be empty.
  SkipAll(text_, position_, " \t");
  SkipSeparator(text_, position_);
  return value;
}

Result<int> TextReader::ReadIntegerItem() {
  const Result<double> value = ReadNumberItem();
  if (!value) return value.error();
  // The item is used up even when it does not fit, so a further read goes on behind it.
  if (!FitsWord(Round(*value))) return Error::kOverflow;
  return Round(*value);
}

}  // namespace etchwork
