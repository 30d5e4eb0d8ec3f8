/*
 * Measures the components of the board and sorts them for the assembly list. ListParts goes
 * through the kernel's components, names each by its device or symbol, and has MeasurePart work
 * out its boxes, sizes and centres from the placement. The results are plain values, so the later
 * sort and the writing of the file need no further look at the kernel for them.
 */
#include "exchange/pick_and_place/part_list.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace etchwork::exchange {
namespace {

Point CentreOf(Point corner, Point size) {
  // Dividing by 2.0 leaves the half for Round to settle: a corner at 100 and a size of 25 give it
  // 112.5.
  return {Round(corner.x + size.x / 2.0), Round(corner.y + size.y / 2.0)};
}

PartGeometry MeasurePart(Kernel& kernel, SymbolId symbol, const Placement& placement) {
  const Point origin = placement.origin;
  // A symbol without pads or without an outline gets a box that is a single point at its origin.
  // Its size is then zero and its centre is the origin, and it can still be joined with the other
  // box.
  const auto or_origin = [origin](const Box& box) {
    return box.IsEmpty() ? Box{origin, origin} : box;
  };
  const Box pads = or_origin(kernel.GetPadBox(symbol, placement));
  const Box outline = or_origin(kernel.GetElementBox(symbol, kBodyElements, placement));
  const Point global_size{std::max(pads.Width(), outline.Width()),
                          std::max(pads.Height(), outline.Height())};
  const auto reference = kernel.FindSymbolElement(symbol, 0, kAttributeText, kReferencePointLink);

  return {.position = origin,
          .user_reference = reference ? placement.Place(reference->at) : origin,
          .pad_size = pads.Size(),
          .outline_size = outline.Size(),
          .global_size = global_size,
          .pad_centre = CentreOf(pads.least, pads.Size()),
          .outline_centre = CentreOf(outline.least, outline.Size()),
          .global_centre = CentreOf(pads.Joined(outline).least, global_size)};
}

std::optional<std::string> DeviceText(Kernel& kernel, const Component& component) {
  if (const auto device = kernel.GetDevice(component.device)) return device->name;
  if (const auto symbol = kernel.GetSymbol(component.symbol)) return "*" + symbol->name;
  return std::nullopt;
}

}  // namespace

std::vector<ListedPart> ListParts(Kernel& kernel) {
  std::vector<ListedPart> parts;
  for (const Component& component : kernel.Components()) {
    const auto device = DeviceText(kernel, component);
    const auto placement = kernel.GetComponentPlacement(component.id);
    // A component that has no placement is left out too, since there is nothing to measure it by.
    if (!device || !placement) continue;
    // The values fill ListedPart by position, so their order must follow its fields.
    parts.push_back({component.name, *device, kernel.ComponentValueText(component.id), *placement,
                     MeasurePart(kernel, component.symbol, *placement)});
  }
  return parts;
}

void SortComponentsByDevice(std::vector<ListedPart>& parts) {
  std::ranges::stable_sort(parts, {}, [](const ListedPart& part) {
    // The name is aligned to the right so that text order agrees with the numbers: the longer run
    // of blanks puts "R2" before "R10". The device goes in with its padding, so it must not be
    // trimmed before the sort. Parts with equal keys keep the kernel's order.
    return part.device + RightAligned(part.name, kNameLength);
  });
}

}  // namespace etchwork::exchange
