// The codes of DisplayOp, and the sub-codes of two of them.
#pragma once

namespace etchwork {

enum class DisplayCode {
  kClearView = 0,
  kDisplayOp2 = 2,  // Has no caller, and is refused.
  kDrawLine = 3,
  kDrawBox = 4,
  kDisplayOp5 = 5,  // DrawReferenceMark
  kDisplayOp6 = 6,  // DrawPadMark
  kSetDrawMode = 8,
  kDisplayOp9 = 9,  // SetDriverOrigin
  kSetView = 10,
  kBeginDraw = 11,
  kRedraw = 12,
  kStartMenuInput = 14,
  kPollEvent = 16,
  kShowTextInField = 18,
  kSetGraphicsMode = 19,
  kDisplayOp20 = 20,  // PrepareHardCopy
  kDrawText = 22,
  kSetTextStyle = 23,
  kSetMessageLine = 24,  // ShowMessageLine, ShowScene
  kDriverControl = 25,
  kDisplayOp26 = 26,  // PrintView
  kDisplaySettingOp = 27,
  kDrawArc = 28,
  kDrawCircle = 29,
  kDisplayOp32 = 32,  // DrawFlash
  kDisplayOp33 = 33,  // SetPlotLineWidth
  kDisplayOp34 = 34,  // DrawMarkerBox
  kDisplayOp36 = 36,  // DrawWideLine
  kGetTextSize = 37,
  kSetTextSize = 38,
  kDisplayOp39 = 39,  // GetSchematicTextSize
  kDisplayOp40 = 40,  // SetSchematicTextSize
  kDisplayOp42 = 42,  // WaitButtonUp
  kDisplayOp44 = 44,  // DrawFilledBox
  kDisplayOp45 = 45,  // DrawWideArc
  kSetApertureEntry = 46,
  kGetApertureEntry = 47,
  kFindApertureCode = 48,
};

enum class DriverControlCode {
  kDrawToScreen = 0,
  kDrawToPlotter = 1,
  kBeginPlot = 2,
  kEndPlot = 3,
  kSetPlotScale = 4,
  kSetSerialPort = 5,
};

enum class DisplaySettingCode {
  kCreateWorkList = 0,
  kGetMemoryUse = 1,
  kGetWorkElement = 5,
  kSetWorkElement = 6,
  kDeleteWorkElement = 7,
  kDeleteWorkList = 8,
  kInsertWorkElement = 9,
  kFindWorkElement = 12,
  kSnapPoint = 15,
  kSetDirectColour = 23,
  kSetGridEntry = 42,
  kGetGridEntry = 43,
};

// The argument of SetMessageLine.
enum class MessageLineMode { kShowScene = 0, kShowText = 9 };

// The bits of the first argument of PollEvent.
inline constexpr int kPollWithMenus = 1;
inline constexpr int kPollWithGrid = 2;

}  // namespace etchwork
