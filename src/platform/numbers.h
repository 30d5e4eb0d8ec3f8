// Sixteen bits are a storage format: programs compute in int and narrow with these.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace etchwork {

using Word = std::int16_t;

inline constexpr int kLeastWord = std::numeric_limits<Word>::min();
inline constexpr int kGreatestWord = std::numeric_limits<Word>::max();

constexpr bool FitsWord(std::int64_t value) {
  return value >= kLeastWord && value <= kGreatestWord;
}

// For a length or a coordinate: the nearest value that a word can hold.
constexpr Word SaturatedWord(std::int64_t value) {
  return static_cast<Word>(std::clamp<std::int64_t>(value, kLeastWord, kGreatestWord));
}

// For a bit pattern: its low 16 bits.
constexpr Word LowWord(std::int64_t value) { return static_cast<Word>(value); }

// The whole part of `value`. A typed number can be anything, so the result stops at a billion each
// way (which leaves room to add two of them) and is 0 for what is not a number.
inline int Truncate(double value) {
  constexpr double kLimit = 1e9;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// The nearest whole number, halves away from zero; limited like Truncate.
inline int Round(double value) { return Truncate(std::round(value)); }

// The quotient rounded towards minus infinity. `divisor` is positive.
constexpr int FloorDivide(int value, int divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The remainder in 0 to divisor - 1, also of a negative value.
constexpr int Modulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

template <typename T>
constexpr int Sign(T value) {
  return (value > 0) - (value < 0);
}

}  // namespace etchwork
