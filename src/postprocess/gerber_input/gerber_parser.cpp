/*
 * Collects characters into blocks and turns each finished block into at most one stroke. Position,
 * aperture code and drawing mode persist from block to block and from one piece of data to the
 * next, so the caller keeps one parser for a whole conversion, continuation files included.
 */
#include "postprocess/gerber_input/gerber_parser.h"

#include <algorithm>
#include <cmath>

namespace etchwork::postprocess {
namespace {

constexpr char kEndOfBlock = '*';
constexpr std::string_view kEndOfData = "M02";

enum Code { kNoCode, kDraw, kMove, kFlash, kFirstApertureCode = 10 };

// No sound block comes near these. They keep the memory and the numbers of a binary file in bounds.
constexpr std::size_t kLongestBlock = 250;
constexpr double kFarthest = 1e9;

// Drops line ends, blanks and signs, and also 'Z', since the upper bound is exclusive.
constexpr bool IsKept(char character) { return character >= '0' && character < 'Z'; }

double ValueOf(std::string_view digits) {
  double value = 0;
  for (const char digit : digits) value = 10 * value + (digit - '0');
  return value;
}

}  // namespace

GerberParser::GerberParser(const GerberFormat& format) : format_(format) {}

// An unfinished block waits in block_ for the next piece. Characters beyond the longest block are
// dropped until the next '*'.
std::optional<GerberStroke> GerberParser::NextStroke(std::string_view& data) {
  while (!data.empty() && !ended_) {
    const char character = data.front();
    data.remove_prefix(1);
    if (character == kEndOfBlock) {
      const auto stroke = ReadGerberBlock();
      block_.clear();
      if (stroke) return GerberStroke{*stroke, d_code_, at_};
    } else if (IsKept(character) && block_.size() < kLongestBlock) {
      block_ += character;
    }
  }
  return std::nullopt;
}

std::optional<Stroke> GerberParser::ReadGerberBlock() {
  ended_ = block_ == kEndOfData;
  const auto x = DigitsAfter('X');
  const auto y = DigitsAfter('Y');
  const auto d = DigitsAfter('D');
  // Blocks such as "G01" or "M02" end here and leave the state alone.
  if (!x && !y && !d) return std::nullopt;

  if (x) at_.x = Coordinate(*x);
  if (y) at_.y = Coordinate(*y);

  // A missing D-code and "D00" both give 0, and so repeat the mode in force.
  const int code = SaturatedWord(Truncate(ValueOf(d.value_or(""))));
  switch (code) {
    case kNoCode:
      return in_force_;
    case kDraw:
      return in_force_ = Stroke::kDraw;
    case kMove:
      return in_force_ = Stroke::kMove;
    case kFlash:
      // A flash does not repeat: places that follow without a D-code are moves.
      in_force_ = Stroke::kMove;
      return Stroke::kFlash;
    default:
      // "G54D12" selects aperture 12 and yields no stroke. Codes 4 to 9 are passed over.
      if (code >= kFirstApertureCode) {
        d_code_ = code;
        in_force_ = Stroke::kMove;
      }
      return std::nullopt;
  }
}

// The result points into block_ and must be used before that is cleared. A letter without digits
// gives an empty view, which counts as 0.
std::optional<std::string_view> GerberParser::DigitsAfter(char letter) const {
  const std::size_t place = block_.find(letter);
  if (place == std::string::npos) return std::nullopt;
  const std::string_view rest = std::string_view(block_).substr(place + 1);
  return rest.substr(0, rest.find_first_not_of("0123456789"));
}

// Gives thousandths of the file's unit, times the scale. With format 2.4 and leading zeros
// omitted, "15000" is 15000 * 10^-1 = 1500. With two whole digits and trailing zeros omitted,
// "015" has one decimal, so 15 * 10^2 = 1500 again.
double GerberParser::Coordinate(std::string_view digits) const {
  constexpr int kDecimalsOfResult = 3;
  const int decimals = format_.omits_trailing_zeros
                           ? static_cast<int>(digits.size()) - format_.whole_digits
                           : format_.decimals;
  const double value = ValueOf(digits) * std::pow(10.0, kDecimalsOfResult - decimals);
  return std::clamp(value * format_.scale, -kFarthest, kFarthest);
}

}  // namespace etchwork::postprocess
