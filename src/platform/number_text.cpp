#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/text.h"

namespace etchwork {
namespace {

constexpr int kSignificantDigits = 7;
constexpr double kLargestReal = std::numeric_limits<float>::max();

double Finite(double value) {
  return std::isnan(value) ? 0 : std::clamp(value, -kLargestReal, kLargestReal);
}

// A positive number as d.ddd times a power of ten, without trailing zeros.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

Scientific ToScientific(double magnitude) {
  std::array<char, 32> text;
  std::snprintf(text.data(), text.size(), "%.*e", kSignificantDigits - 1, magnitude);
  const std::string_view printed = text.data();
  const std::size_t mark = printed.find('e');

  std::string digits(printed.substr(0, mark));
  std::erase(digits, '.');
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, std::atoi(text.data() + mark + 1)};
}

// The digits with a point after the first `whole` of them, unless none would follow it.
std::string WithPoint(std::string digits, int whole) {
  const int count = static_cast<int>(digits.size());
  if (whole <= 0) return "." + Repeated('0', -whole) + digits;
  if (whole >= count) return digits + Repeated('0', whole - count);
  return digits.insert(whole, ".");
}

std::size_t SkipDigits(std::string_view text, std::size_t from) {
  return std::min(text.find_first_not_of("0123456789", from), text.size());
}

bool HasOneOf(std::string_view text, std::size_t at, std::string_view characters) {
  return at < text.size() && characters.find(text[at]) != std::string_view::npos;
}

}  // namespace

std::string NumberText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

std::string NumberText(double value) {
  value = Finite(value);
  if (value == 0) return " 0";

  const std::string sign = value < 0 ? "-" : " ";
  const auto [digits, exponent] = ToScientific(std::abs(value));
  if (exponent >= -kSignificantDigits && exponent < kSignificantDigits) {
    return sign + WithPoint(digits, exponent + 1);
  }
  const std::string power = std::to_string(std::abs(exponent));
  return sign + WithPoint(digits, 1) + (exponent < 0 ? "E-" : "E+") +
         (power.size() < 2 ? "0" : "") + power;
}

std::string MaskText(std::string_view mask, double value) {
  const std::string_view tail = mask.substr(mask.find_last_of("#.") + 1);
  mask.remove_suffix(tail.size());

  const std::size_t point = mask.find('.');
  const bool has_point = point != std::string_view::npos;
  const int decimals = has_point ? static_cast<int>(mask.size() - point - 1) : 0;

  // The nudge rounds up a half, such as 1.005, that binary holds a hair too low.
  constexpr double kNudge = 1 + 1e-14;
  const double scaled = std::round(std::abs(Finite(value)) * std::pow(10.0, decimals) * kNudge);
  std::string text = std::to_string(scaled);
  text = text.substr(0, text.find('.'));
  text.insert(0, Repeated('0', decimals + 1 - static_cast<int>(text.size())));
  if (has_point) text.insert(text.size() - decimals, ".");

  const std::string sign = value < 0 && scaled != 0 ? "-" : "";
  if (text.starts_with("0.") && sign.size() + text.size() > mask.size()) text.erase(0, 1);
  text = sign + text;
  if (text.size() > mask.size()) text.insert(0, "%");
  return RightAligned(text, static_cast<int>(mask.size())).append(tail);
}

double TextValue(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));

  std::size_t end = SkipDigits(text, HasOneOf(text, 0, "+-") ? 1 : 0);
  if (HasOneOf(text, end, ".")) end = SkipDigits(text, end + 1);
  std::string number(text.substr(0, end));

  if (HasOneOf(text, end, "EeDd")) {
    const std::size_t last = SkipDigits(text, end + (HasOneOf(text, end + 1, "+-") ? 2 : 1));
    number.append("e").append(text.substr(end + 1, last - end - 1));
  }
  return Finite(std::strtod(number.c_str(), nullptr));
}

}  // namespace etchwork
