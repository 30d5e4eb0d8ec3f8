// The extension of a generic plot file tells which layer it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/layers.h"
#include "platform/text.h"

namespace etchwork::plotting {

inline std::string LayerExtension(Layer layer) {
  constexpr std::string_view kExtensions[kLayerCount] = {
      ".VCP", ".VCM", ".VCL", ".V10", ".V09", ".V08", ".V07", ".V06",
      ".V05", ".V04", ".V03", ".V02", ".V01", ".VSL", ".VSM", ".VSP"};
  return std::string(kExtensions[LayerNumber(layer)]);
}

inline std::optional<Layer> LayerOfExtension(std::string_view extension) {
  for (const Layer layer : kAllLayers) {
    if (LayerExtension(layer) == ToUpper(extension)) return layer;
  }
  return std::nullopt;
}

}  // namespace etchwork::plotting
