/*
 * Searches and edits a device's elements by number, counting pins and groups from 1.
 */
#include "host/board/device_store.h"

#include <algorithm>

#include "host/board/numbered_list.h"
#include "platform/text.h"

namespace etchwork::host {

std::optional<int> StoredDeviceElement::FindPad(int pad, int first) const {
  for (int number = std::max(first, 1); number <= std::ssize(pins); ++number) {
    if (pins[number - 1].pad == pad) return number;
  }
  return std::nullopt;
}

void StoredDevice::SetPrefix(std::string_view text) {
  // The cut precedes the trim, so "AB", three spaces and "C" leave "AB", not trailing blanks.
  prefix = TrimmedRight(text.substr(0, kLongestPrefix));
}

StoredDeviceElement* StoredDevice::Element(int number) {
  if (number == kLayoutElement && layout) return &*layout;
  return Numbered(groups, number);
}

}  // namespace etchwork::host
