/*
 * Splits a typed answer at its first comma, and checks it as a number before converting it; the
 * head and tail methods all rest on HasHead.
 */
#include "modules/answer.h"

#include <algorithm>
#include <string_view>

#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kHeadLength = 4;

}  // namespace

bool Answer::HasHead() const {
  const std::size_t comma = text.find(',');
  // Without a comma find gives npos, which passes both tests, so the whole text is then the head.
  return !empty() && comma != 0 && comma != text.size() - 1;
}

bool Answer::HasTail() const { return HasHead() && text.find(',') != std::string::npos; }

std::string Answer::Head() const { return HasHead() ? text.substr(0, text.find(',')) : ""; }

std::string Answer::Tail() const { return HasTail() ? text.substr(text.find(',') + 1) : ""; }

std::string Answer::AnswerHead() const { return FixedWidth(Head(), kHeadLength); }

std::string Answer::AnswerName() const { return FixedWidth(Head(), kNameLength); }

bool Answer::NumberError() const {
  std::string_view digits = text;
  // Only one leading character is skipped: "D10" passes and "D-5" does not.
  if (First() == 'D' || First() == '-' || First() == '+') digits.remove_prefix(1);
  return digits.find_first_not_of("0123456789.") != std::string_view::npos ||
         std::ranges::count(digits, '.') > 1;
}

std::optional<double> Answer::Number() const {
  if (empty() || NumberError()) return std::nullopt;
  return TextValue(text);
}

}  // namespace etchwork
