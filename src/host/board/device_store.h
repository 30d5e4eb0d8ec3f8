// The devices of the database.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/board/named_table.h"
#include "kernel/devices.h"

namespace etchwork::host {

inline constexpr int kLongestPrefix = 5;
inline constexpr int kLongestLabel = 200;

// The footprint with its supply pins, or a group.
struct StoredDeviceElement {
  std::string symbol_name;  // A BareName.
  std::string label;
  GroupValues values{};
  std::vector<DevicePin> pins;

  bool operator==(const StoredDeviceElement&) const = default;
  void SetLabel(std::string_view text) { label = text.substr(0, kLongestLabel); }

  // The number of the first pin from `first` on that lies on the pad.
  std::optional<int> FindPad(int pad, int first = 1) const;
};

struct StoredDevice {
  std::string name;  // A PaddedName.
  std::string prefix;
  std::optional<StoredDeviceElement> layout;
  std::vector<StoredDeviceElement> groups;

  bool operator==(const StoredDevice&) const = default;
  void SetPrefix(std::string_view text);

  // By kLayoutElement or the number of a group; null when there is none.
  StoredDeviceElement* Element(int number);
};

using DeviceStore = NamedTable<DeviceId, StoredDevice>;

}  // namespace etchwork::host
