/*
 * Turns a device into plain data and back, and prints that data as listing lines. ReadDescription
 * collects the footprint under kLayoutElement and the groups from number 1 up. WriteDescription
 * replays the same parts as kernel calls, in the order device, prefix, footprint, groups.
 * ListingLines works on the data alone, without the kernel.
 */
#include "library/device_editor/description.h"

#include <algorithm>

#include "library/device_editor/pin_texts.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace etchwork::library::tanfel {
namespace {

using Element = Description::Element;

std::optional<Element> ReadElement(DeviceCalls& kernel, DeviceId device, int number) {
  const auto element = kernel.GetDeviceElement(device, number);
  if (!element) return std::nullopt;
  return Element{element->symbol_name, kernel.GetDeviceLabel(device, number),
                 kernel.DevicePins(device, number).ToVector()};
}

// The element must exist already. The first pin that is refused ends the work, and an element
// without pins succeeds once its label is set.
bool FillElement(DeviceCalls& kernel, DeviceId device, int number, const Element& element) {
  return kernel.SetDeviceLabel(device, number, element.label) &&
         std::ranges::all_of(element.pins, [&](const DevicePin& pin) {
           return kernel.AddDevicePin(device, number, pin);
         });
}

// Symbol "DIP14" with label "A" gives "DIP14,A"; without a label there is no comma.
std::string Heading(const Element& element) {
  return element.label.empty() ? element.symbol : element.symbol + "," + element.label;
}

void ListElements(const Description& description, std::vector<std::string>& lines) {
  if (description.reference) {
    lines.push_back("Lref:" + Heading(*description.reference));
    for (const DevicePin& pin : description.reference->pins) {
      lines.push_back(FormatSupplyText(pin.supply) + "," + NumberText(pin.pad));
    }
  } else {
    lines.push_back(kNoLayoutReference);
  }

  lines.push_back("GROUPS=" + NumberText(description.group_count));
  for (const Element& group : description.groups) {
    lines.push_back("*" + Heading(group));
    for (const DevicePin& pin : group.pins) lines.push_back(FormatPinText(GroupPin::From(pin)));
  }
  // group_count keeps the number from the device record, so 4 announced and 2 read ends the list
  // with this line.
  if (std::ssize(description.groups) < description.group_count) lines.push_back(kGroupMissing);
}

}  // namespace

std::optional<Description> ReadDescription(DeviceCalls& kernel, DeviceId device) {
  const auto record = kernel.GetDevice(device);
  if (!record) return std::nullopt;

  Description description{.name = TrimmedRight(record->name),
                          .prefix = kernel.GetDevicePrefix(device).value_or("IC"),
                          .reference = ReadElement(kernel, device, kLayoutElement),
                          .group_count = record->group_count};
  for (int number = 1; number <= record->group_count; ++number) {
    const auto group = ReadElement(kernel, device, number);
    // Groups are kept without their numbers, so reading stops at the first gap and index 0 stays
    // group 1.
    if (!group) break;
    description.groups.push_back(*group);
  }
  return description;
}

bool WriteDescription(DeviceCalls& kernel, DeviceId device, const Description& description) {
  if (!kernel.CreateDevice(description.name, device)) return false;
  if (!kernel.SetDevicePrefix(device, description.prefix)) return false;

  // Having no footprint is not a failure; the groups are still written.
  if (const auto& reference = description.reference) {
    if (!kernel.SetLayoutElement(device, reference->symbol)) return false;
    if (!FillElement(kernel, device, kLayoutElement, *reference)) return false;
  }
  return std::ranges::all_of(description.groups, [&](const Element& group) {
    // The kernel gives out the number, and the pins must go to that one. group_count is not
    // consulted here; the vector decides.
    const auto number = kernel.AddDeviceGroup(device, group.symbol);
    return number && FillElement(kernel, device, *number, group);
  });
}

std::vector<std::string> ListingLines(const std::optional<Description>& description) {
  std::vector<std::string> lines;
  if (description) {
    lines.push_back(description->name + "," + description->prefix);
    ListElements(*description, lines);
  } else {
    lines.push_back(kNoSuchDevice);
  }
  lines.push_back("End device");
  return lines;
}

}  // namespace etchwork::library::tanfel
