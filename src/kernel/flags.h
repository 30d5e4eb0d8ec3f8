// The two things that every family does with its flag words.
#pragma once

namespace etchwork {

// Clears the bits of `mask`, then sets those of `value`, which need not lie inside the mask.
struct FlagChange {
  int value = 0;
  int mask = 0;

  constexpr int AppliedTo(int flags) const { return (flags & ~mask) | value; }
};

constexpr FlagChange SetBits(int bits) { return {bits, bits}; }
constexpr FlagChange ClearBits(int bits) { return {0, bits}; }
constexpr FlagChange SetBitsIf(bool condition, int bits) { return {condition ? bits : 0, bits}; }

// Holds for flags that equal `value` under `mask`. The default holds for all.
struct FlagTest {
  int value = 0;
  int mask = 0;

  constexpr bool Matches(int flags) const { return (flags & mask) == value; }
};

constexpr FlagTest WithBits(int bits) { return {bits, bits}; }
constexpr FlagTest WithoutBits(int bits) { return {0, bits}; }

}  // namespace etchwork
