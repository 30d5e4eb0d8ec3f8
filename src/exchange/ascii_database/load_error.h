// Why the loader refuses a record.
#pragma once

#include <string_view>

namespace etchwork::exchange {

// No record raises kViaSize, kPadSize or kSilkWidth: such sizes are limited, not refused.
enum class LoadError {
  // ErrorText uses these values as places in its list, so they start at 0 and have no gaps.
  // Whoever adds, moves or removes one must do the same to its text.
  kRecordFormat,
  kCoordinates,
  kViaSize,
  kTraceSize,
  kTextLineWidth,
  kTextSize,
  kSymbolRoom,
  kGroundPlaneRoom,
  kDimensionRoom,
  kDesignNoteRoom,
  kPadSize,
  kAngle,
  kDeviceRoom,
  kNetRoom,
  kPageExists,
  kPageRoom,
  kViaRoom,
  kComponentRoom,
  kTraceRoom,
  kTextRoom,
  kWidth,
  kOutlineWidth,
  kSilkWidth,
};

// The texts are literals, so the view stays valid for as long as the program runs.
constexpr std::string_view ErrorText(LoadError error) {
  constexpr std::string_view kTexts[] = {
      "Record format error",
      "Coordinates out of range",
      "Via pad size off range",
      "Trace size in table off range",
      "Text line width in table off range",
      "Text size in table off range",
      "Not enough memory for symbols",
      "Not enough memory for ground plane",
      "Not enough memory for dimensions",
      "Not enough memory for design notes",
      "Pad size in entry off range",
      "Angle size off range",
      "Not enough memory for devices",
      "Not enough memory for nets",
      "Page already exists",
      "Not enough memory for pages",
      "Not enough memory for vias",
      "Not enough memory for components",
      "Not enough memory for traces",
      "Not enough memory for text strings",
      "Width/Width Code out of range/invalid",
      "Board Outline width out of range/invalid",
      "Silk Screen line width out of range/invalid",
  };
  // The place is not checked at run time. kAngle, for example, is 11 and picks the twelfth text,
  // "Angle size off range".
  return kTexts[static_cast<int>(error)];
}

}  // namespace etchwork::exchange
