// The ".DEV" file, which holds one device. Lines in brackets are left out when they say nothing.
//
//   DEVICE name
//   [PREFIX text]
//   [LAYOUT symbol]               and its LABEL and PIN lines
//   GROUP symbol                  for each group, and then:
//   [LABEL text]
//   [VALUES v1 v2 v3 v4 v5 v6]
//   PIN pad flags supply swap     for each pin
//   END
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/board/device_store.h"

namespace etchwork::host {

std::string DeviceFileBytes(const StoredDevice& device);

// Nothing when the file is malformed or cut short.
std::optional<StoredDevice> ParseDeviceFile(std::string_view bytes);

}  // namespace etchwork::host
