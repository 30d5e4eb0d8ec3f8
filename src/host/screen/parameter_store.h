// The bytes in which programs leave settings for each other and for the host.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/parameters.h"

namespace etchwork::host {

// An offset outside the store reads as 0 and takes no write.
class ParameterStore {
 public:
  // With the values that the suite starts with.
  ParameterStore();

  bool operator==(const ParameterStore&) const = default;

  int Get(ByteParameter byte) const { return Holds(byte) ? bytes_[byte.offset] : 0; }
  int Get(WordParameter word) const { return LowWord(Get(Low(word)) + 256 * Get(High(word))); }

  void Set(ByteParameter byte, int value) {
    if (Holds(byte)) bytes_[byte.offset] = static_cast<std::uint8_t>(value);
  }
  void Set(WordParameter word, int value) {
    Set(Low(word), value);
    Set(High(word), value >> 8);
  }

 private:
  static constexpr int kSize = 1024;

  static bool Holds(ByteParameter byte) { return byte.offset >= 0 && byte.offset < kSize; }
  static ByteParameter Low(WordParameter word) { return {word.offset}; }
  static ByteParameter High(WordParameter word) { return {word.offset + 1}; }

  std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace etchwork::host
