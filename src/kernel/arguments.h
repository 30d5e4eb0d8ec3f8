// Turns the arguments of a typed call into the words that the kernel takes.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "kernel/flags.h"
#include "kernel/geometry.h"
#include "kernel/ids.h"
#include "kernel/layers.h"
#include "kernel/resident_kernel.h"

namespace etchwork {

// A number that travels as two words, the low one first.
struct Wide {
  int value = 0;
};

// Coordinates that do not fit a word saturate; any other number gives its low 16 bits.
class Arguments {
 public:
  template <typename... Values>
  explicit Arguments(const Values&... values) {
    (Add(values), ...);
  }

  std::span<const Word> words() const { return {words_.data(), count_}; }

 private:
  template <typename Enum>
  requires std::is_enum_v<Enum>
  void Add(Enum value) { Add(static_cast<int>(value)); }

  template <typename Family>
  void Add(Id<Family> id) {
    Add(id.number());
  }

  void Add(int value) { words_[count_++] = LowWord(value); }
  void Add(LayerFilter layers) { Add(layers.number()); }
  void Add(Wide wide) { AddAll(wide.value, wide.value >> 16); }
  void Add(Point point) { AddAll(SaturatedWord(point.x), SaturatedWord(point.y)); }
  void Add(PinId pin) { AddAll(pin.component, pin.number); }
  void Add(FlagChange change) { AddAll(change.value, change.mask); }
  void Add(FlagTest test) { AddAll(test.value, test.mask); }
  void Add(const PickWindow& window) { AddAll(window.centre, window.reach); }
  void Add(const Arc& arc) { AddAll(arc.centre, SaturatedWord(arc.radius), arc.start, arc.sweep); }
  void Add(const Placement& place) {
    AddAll(place.origin, place.size, place.rotation, place.mirrored);
  }

  template <typename... Values>
  void AddAll(const Values&... values) {
    (Add(values), ...);
  }

  std::array<Word, kMostArguments> words_{};
  std::size_t count_ = 0;
};

}  // namespace etchwork
