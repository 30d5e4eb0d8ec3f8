/*
 * Answers, for one layer pair, which of its layers a given layer is and which two marks go with
 * its mode.
 */
#include "editing/grid_router/settings.h"

namespace etchwork::editing::grid_router {

std::optional<int> LayerPair::IndexOf(Layer layer) const {
  // In a single-layer pair both members match, so the answer is 0.
  if (layer == first) return 0;
  if (layer == second) return 1;
  return std::nullopt;
}

int LayerPair::FirstMark() const {
  switch (mode) {
    case Mode::kSignal:
      return 9;
    case Mode::kSupply:
      return 41;
    case Mode::kMemory:
      return 4;
  }
  return 0;
}

int LayerPair::SecondMark() const {
  switch (mode) {
    case Mode::kSignal:
      return 10;
    case Mode::kSupply:
      return 42;
    case Mode::kMemory:
      return 8;
  }
  return 0;
}

}  // namespace etchwork::editing::grid_router
