/*
 * Keeps reals as packed pieces among a component's values, with PackReal on the way in and
 * UnpackReal on the way out.
 */
#include "modules/component_reals.h"

#include "platform/packing.h"

namespace etchwork {

std::optional<float> ReadComponentReal(ComponentCalls& kernel, ComponentId component,
                                       int position) {
  const auto piece = kernel.GetComponentValue(component, position);
  if (!piece) return std::nullopt;
  return UnpackReal(*piece);
}

bool WriteComponentReal(ComponentCalls& kernel, ComponentId component, double value, int position) {
  const auto piece = PackReal(value);
  return piece && kernel.AddComponentValue(component, *piece, position);
}

bool ReplaceComponentReal(ComponentCalls& kernel, ComponentId component, int position,
                          double value) {
  const auto piece = PackReal(value);
  // When PackReal gives nothing the kernel is not called, so the old value stays.
  return piece && kernel.SetComponentValue(component, position, *piece);
}

}  // namespace etchwork
