// What the user typed at a prompt, and the ways in which the programs take it apart.
#pragma once

#include <optional>
#include <string>

namespace etchwork {

struct Answer {
  std::string text;

  bool empty() const { return text.empty(); }
  char First() const { return empty() ? '\0' : text.front(); }
  bool IsYes() const { return First() == 'Y' || First() == 'y'; }

  // The first comma parts a head from a tail. An answer has neither when it is empty or when that
  // comma is its first or last character, and no tail when it has no comma.
  bool HasHead() const;
  bool HasTail() const;
  std::string Head() const;  // As typed; empty when there is none.
  std::string Tail() const;
  std::string AnswerHead() const;  // The head in exactly four characters.
  std::string AnswerName() const;  // And in eight.

  // Whether it has anything but digits, one point, and "D", "-" or "+" in front.
  bool NumberError() const;

  // Nothing for an empty answer and for one with a NumberError.
  std::optional<double> Number() const;
};

}  // namespace etchwork
