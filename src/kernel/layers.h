// The sixteen layers of a board, from the component side down to the solder side.
#pragma once

#include <array>

namespace etchwork {

// Between the two named groups lie the middle layers: 3 is middle layer 10, 12 is middle layer 1.
enum class Layer {
  kComponentPrint = 0,
  kComponentMask = 1,
  kComponent = 2,
  kSolder = 13,
  kSolderMask = 14,
  kSolderPrint = 15,
};

inline constexpr int kLayerCount = 16;

constexpr int LayerNumber(Layer layer) { return static_cast<int>(layer); }

// Takes the low four bits, as the kernel does.
constexpr Layer LayerOf(int number) { return static_cast<Layer>(number & (kLayerCount - 1)); }

inline constexpr std::array<Layer, kLayerCount> kAllLayers = [] {
  std::array<Layer, kLayerCount> layers{};
  for (int number = 0; number < kLayerCount; ++number) layers[number] = LayerOf(number);
  return layers;
}();

// The same layer of the other side.
constexpr Layer Mirrored(Layer layer) { return LayerOf(kLayerCount - 1 - LayerNumber(layer)); }

// The print layers carry outlines; all the others carry conductors and pads.
constexpr bool IsPrintLayer(Layer layer) {
  return layer == Layer::kComponentPrint || layer == Layer::kSolderPrint;
}
constexpr bool IsMiddleLayer(Layer layer) {
  return layer > Layer::kComponent && layer < Layer::kSolder;
}

// Texts on these layers are in mirror writing.
constexpr bool IsSolderSide(Layer layer) { return layer >= Layer::kSolder; }

// One layer, or any.
class LayerFilter {
 public:
  constexpr LayerFilter(Layer layer) : number_(LayerNumber(layer)) {}
  static constexpr LayerFilter Any() { return LayerFilter(kAny); }

  // A negative number stands for any layer.
  static constexpr LayerFilter FromNumber(int number) {
    return number < 0 ? Any() : LayerFilter(LayerOf(number));
  }

  constexpr int number() const { return number_; }
  constexpr bool Admits(Layer layer) const {
    return number_ == kAny || number_ == LayerNumber(layer);
  }

 private:
  static constexpr int kAny = -1;

  constexpr explicit LayerFilter(int number) : number_(number) {}

  int number_;
};

}  // namespace etchwork
