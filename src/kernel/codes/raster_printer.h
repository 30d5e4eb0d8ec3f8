// The codes of CallModule while the printer plot module is loaded.
#pragma once

namespace etchwork {

enum class RasterCode {
  kStartBand = 0,
  kSetInk = 1,
  kSetStrokeWidth = 2,
  kMoveTo = 3,
  kDrawTo = 4,
  kThinLine = 5,
  kModuleFunction6 = 6,  // PrintBand
  kModuleFunction7 = 7,  // SetControlString
  kModuleFunction8 = 8,  // SweepLine
};

// The flag of kStartBand for a band that starts out fully inked.
inline constexpr int kInkedBandFlag = -1;

}  // namespace etchwork
