/*
 * Moves values into or out of a packed text through the same calls, with reading_ choosing the
 * direction. Once sound_ is false, Text and Transfer leave both the text and the value alone.
 */
#include "host/board/archive.h"

#include "kernel/resident_kernel.h"
#include "platform/packing.h"

namespace etchwork::host {

void Archive::Number(int& value, int least, int greatest) {
  Transfer(value);
  Require(value >= least && value <= greatest);
}

void Archive::Switch(bool& value) {
  int number = value;
  Number(number, false, true);
  value = number != 0;
}

void Archive::Text(std::string& text) {
  const std::size_t length = Count(text.size(), kTextBufferSize);
  Require(!reading_ || length <= unread_.size());
  if (!sound_) return;

  if (reading_) {
    text = unread_.substr(0, length);
    unread_.remove_prefix(length);
  } else {
    written_ += text;
  }
}

// The one word that has no sign.
int Archive::Count(std::size_t count, int greatest) {
  int word = static_cast<int>(count);
  Transfer(word);
  // Unpacked words carry a sign, so a count of 40000 comes back as -25536 and is turned into 40000
  // again.
  if (reading_) word = static_cast<std::uint16_t>(word);
  Require(word <= greatest);
  return word;
}

void Archive::Transfer(int& word) {
  Require(!reading_ || unread_.size() >= sizeof(Word));
  if (!sound_) return;

  if (reading_) {
    word = UnpackWord(unread_);
    unread_.remove_prefix(sizeof(Word));
  } else {
    written_ += PackWord(word);
  }
}

}  // namespace etchwork::host
