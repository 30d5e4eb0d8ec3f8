// The parameter store and the system strings: settings that outlive the program that wrote them.
#pragma once

#include <string>
#include <string_view>

#include "kernel/binding.h"

namespace etchwork {

// Offsets into the one array of bytes. A word is two of them, the low one first.
struct ByteParameter {
  int offset;
};
struct WordParameter {
  int offset;
};

inline constexpr int kTraceWidthCount = 16;  // Numbered from 0.
inline constexpr int kTextSizeCount = 7;     // Numbered from 1.

// The serial port.
inline constexpr ByteParameter kParamSerialSpeed{2};
inline constexpr ByteParameter kParamSerialHandshake{3};
inline constexpr ByteParameter kParamSerialParity{4};
inline constexpr ByteParameter kParamSerialDataBits{5};

// The view. ParamDisplayToggles are the switches of the display menu.
inline constexpr ByteParameter kParamViewZoom{10};
inline constexpr ByteParameter kParamRedrawPending{12};
inline constexpr ByteParameter kParamNonBoardView{19};  // The scene is kParamSymbolEditId.
inline constexpr ByteParameter kParamSide{20};          // 0 layout, 1 schematic.
inline constexpr ByteParameter kParamInchUnits{21};     // 0 millimetres, 1 inches.
inline constexpr ByteParameter kParamPadColour{34};
inline constexpr ByteParameter kParamBackgroundColour{40};
inline constexpr struct {
  ByteParameter true_widths{24};
  ByteParameter option{29};
  ByteParameter connections{210};
  ByteParameter net_nodes{211};  // Of kParamEditedNet.
} kParamDisplayToggles;
inline constexpr ByteParameter kParamNetDisplaySet{212};  // Flags of the nets that are shown.
inline constexpr ByteParameter kParamPointDisplaySet{213};
inline constexpr WordParameter kParamEditedNet{298};

// The editing modules.
inline constexpr ByteParameter kParamTraceWidthIndex{13};
inline constexpr ByteParameter kParamAwaitingCommand{53};
inline constexpr ByteParameter kParamLayoutUndefined{60};
inline constexpr ByteParameter kParamBoardChanged{62};
inline constexpr ByteParameter kParamCheckLayer{107};
inline constexpr ByteParameter kParamListOptions{196};

// The symbol editors and the library programs.
inline constexpr ByteParameter kParamBlockCommand{6};
inline constexpr ByteParameter kParamSymbolEditReturn{14};
inline constexpr ByteParameter kParamDeviceJob{15};
inline constexpr ByteParameter kParamSymbolUnits{25};  // 0 inches, 1 millimetres.
inline constexpr ByteParameter kParamSymbolZoom{27};
inline constexpr ByteParameter kParamDeviceReturn{51};
inline constexpr ByteParameter kParamSymbolEditCaller{61};
inline constexpr ByteParameter kParamAliasPrefix{65};
inline constexpr ByteParameter kParamAliasFallback{66};
inline constexpr ByteParameter kParamSchematicLibraryOpen{72};
inline constexpr WordParameter kParamSymbolEditId{198};
inline constexpr struct {
  ByteParameter conductor_width_index{16};
  ByteParameter conductor_layer{17};
  ByteParameter outline_width{18};
  ByteParameter outline_layer{100};
  ByteParameter text_size{101};
  ByteParameter schematic_text_layer{102};
} kParamSymbolEditorSettings;

// The plot programs.
inline constexpr ByteParameter kParamBatchLoadRequested{70};
inline constexpr ByteParameter kParamBatchMaskRequested{71};
inline constexpr ByteParameter kParamPlotOptionA{106};
inline constexpr ByteParameter kParamPlotOptionB{182};
inline constexpr ByteParameter kParamPenWidth{149};
inline constexpr ByteParameter kParamPenOptionA{178};
inline constexpr ByteParameter kParamPenOptionB{191};
inline constexpr ByteParameter kParamPenOptionC{194};
inline constexpr ByteParameter kParamPlotDriverStatus{195};
inline constexpr ByteParameter kParamPrinter{973};  // Page length in inches.

// Widths and sizes: those in force for this board, and the defaults for a new one.
constexpr WordParameter ParamTraceWidths(int index) { return {110 + 2 * index}; }
constexpr WordParameter ParamDefaultTraceWidths(int index) { return {220 + 2 * index}; }
constexpr ByteParameter ParamTextStroke(int size) { return {141 + size}; }
constexpr ByteParameter ParamDefaultTextStroke(int size) { return {169 + size}; }
constexpr WordParameter ParamDefaultTextSize(int size) { return {148 + 2 * size}; }
inline constexpr struct {
  ByteParameter outline_width{180};
  ByteParameter silk_width{181};
  ByteParameter default_outline_width{168};
  ByteParameter default_silk_width{169};
} kParamTextSilkDefaults;

struct PadParameters {
  ByteParameter mask_pad;
  ByteParameter layer_pad;
  ByteParameter middle_pad;
  ByteParameter hole;
  ByteParameter shape;
};
inline constexpr PadParameters kParamPadsInForce{{830}, {831}, {832}, {836}, {838}};
inline constexpr PadParameters kParamPadDefaults{{833}, {834}, {835}, {837}, {839}};

// Key::AsWord of the last keystroke. The kernel writes it; only programs clear it.
inline constexpr WordParameter kParamLastKey{970};

// Directories end with their separator.
enum class SystemString {
  kTitle = 0,
  kBoardToReopen = 1,
  kPlotDriver = 3,  // The pen plotter's, without ".BIN".
  kOutputDevice = 4,
  kUtilityModule = 5,
  kPrinterDriver = 6,
  kSymbolDirectory = 7,
  kDataDirectory = 8,
  kDeviceDirectory = 9,
  kProgramDirectory = 16,
};

class ParameterCalls : CallFamily {
 public:
  using CallFamily::CallFamily;

  int GetParameter(ByteParameter parameter);  // 0 to 255.
  void SetParameter(ByteParameter parameter, int value);
  int GetParameterWord(WordParameter parameter);  // Signed.
  void SetParameterWord(WordParameter parameter, int value);

  std::string GetSystemString(SystemString which);
  void SetSystemString(SystemString which, std::string_view text);

  // The placement programs announce themselves with this.
  void InitCaller();
};

}  // namespace etchwork
