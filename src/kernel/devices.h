// Devices: types of component. A device names a footprint and says which of its pads are supply
// pins and which form groups (gates).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/binding.h"
#include "kernel/symbols.h"
#include "kernel/walk.h"

namespace etchwork {

inline constexpr DeviceId kScratchDevice{-10010};

// The element with the footprint and the supply pins. The groups are elements 1 and up.
inline constexpr int kLayoutElement = -1;

inline constexpr int kNotSwappable = -1;

struct Device {
  DeviceId id;
  std::string name;  // Eight characters.
  int group_count = 0;
};

using GroupValues = std::array<int, 6>;

struct DeviceElement {
  std::string symbol_name;  // Not padded.
  int pin_count = 0;
  GroupValues values{};
};

struct DevicePin {
  int pad = 0;
  int flags = 0;   // The low two bits are the direction: I, O or T.
  int supply = 0;  // 0 is ground. The pin belongs to the net "SPL" and this number.
  int swap_level = kNotSwappable;

  bool operator==(const DevicePin&) const = default;
};

// A pin that was found by its pad.
struct FoundPin {
  int element = 0;
  int number = 0;  // Within the element, from 1.
  DevicePin pin;
};

// Walks and searches by name see positive ids only.
class DeviceCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  std::optional<DeviceId> CreateDevice(std::string_view name, DeviceId id = {});
  bool DeleteDevice(DeviceId device);
  bool RenameDevice(DeviceId device, std::string_view name);
  bool RenumberDevice(DeviceId device, DeviceId new_id);
  bool SetDevicePrefix(DeviceId device, std::string_view prefix);
  std::optional<std::string> GetDevicePrefix(DeviceId device);  // "IC" when it has none.

  std::optional<Device> GetDevice(DeviceId device);
  std::optional<Device> FindDevice(std::string_view name);
  std::optional<Device> NextDeviceId(DeviceId after);
  Walk<Device> Devices();

  // Loading makes a new device with the name in the file, even if that name is in use.
  Loaded<DeviceId> LoadDeviceFile(std::string_view path);
  bool SaveDeviceFile(DeviceId device, std::string_view path);

  // The two forms of AddDeviceElement. The second gives the new group's number.
  bool SetLayoutElement(DeviceId device, std::string_view symbol_name);
  std::optional<int> AddDeviceGroup(DeviceId device, std::string_view symbol_name);
  bool SetGroupValues(DeviceId device, int group, const GroupValues& values);
  bool SetDeviceLabel(DeviceId device, int element, std::string_view label);
  std::string GetDeviceLabel(DeviceId device, int element);  // Empty when there is none.
  std::optional<DeviceElement> GetDeviceElement(DeviceId device, int element);
  bool CanSwapGroups(DeviceId device, int first, int second);

  bool AddDevicePin(DeviceId device, int element, const DevicePin& pin, int position = kAppend);
  std::optional<DevicePin> GetDevicePin(DeviceId device, int element, int number);
  Walk<DevicePin> DevicePins(DeviceId device, int element);
  std::optional<FoundPin> FindDevicePin(DeviceId device, int element, int pad, int first = 1);
  std::optional<FoundPin> GetPinGate(DeviceId device, int pad);  // Searches the groups only.
};

}  // namespace etchwork
