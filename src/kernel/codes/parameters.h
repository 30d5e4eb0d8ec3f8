// The codes of the service SystemString.
#pragma once

namespace etchwork {

enum class SystemStringCode { kGetSystemString = 0, kSetSystemString = 1 };

}  // namespace etchwork
