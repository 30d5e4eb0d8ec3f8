// The state of one run of a program that edits a symbol, and the small steps that all its commands
// are made of. Beside it: picking.h, pointing.h, adding.h, editor_settings.h, command_loop.h.
#pragma once

#include <optional>
#include <string_view>

#include "library/symbol_core/control_points.h"
#include "library/symbol_core/distance_read_out.h"
#include "modules/grids.h"
#include "modules/view_control.h"

namespace etchwork::library {

inline constexpr Sound kEditorTick{50, kClockTick};

// The frame options that the symbol editors have in common.
inline constexpr FunctionKeyTraps kEditorTraps = {kAllFunctionKeys, kLongKeyClick,
                                                  kLongHighKeyClick};
inline constexpr DialogueOptions kEditorDialogue = {.question_menu = 15,
                                                    .notice_menu = 16,
                                                    .stray_key_click = kLongStrayKeyClick,
                                                    .no_more_items = "Library full"};

// On the layout side a command changes only the one kind or the other.
enum class EditMode { kOutlines, kConductors };

struct EditorOptions {
  int view_menu = 21;
  int grid_menu = 22;
  int inch_decimals = 3;
  int whole_digits = 4;  // Of a length that is shown, its sign included.
  bool overview_includes_board = false;
  std::string_view memory_caption = "LIB MEMORY USED IN";  // Empty for no report.

  // The half height of the middle band in which a click misses a rectangle thinner than twice
  // the pick tolerance. Elsewhere such a rectangle is hit wherever it is clicked.
  int thin_rectangle_band = 0;

  // Else ParamSymbolZoom, or ParamViewZoom during a direct edit.
  std::optional<ByteParameter> zoom_parameter;
};

constexpr bool IsPageNotes(SymbolId symbol) { return symbol <= SymbolId(-32000); }

// The drawings that lie on the board itself and are no copper.
constexpr bool IsNotesSymbol(SymbolId symbol) {
  return symbol == kDesignNotesSymbol || symbol == kDimensionSymbol || IsPageNotes(symbol);
}

// The copper areas and the airgap mask.
constexpr bool IsAirgapGroup(SymbolId symbol) {
  return symbol == kAirgapMaskSymbol || symbol == CopperAreaSymbol(1) ||
         (symbol <= CopperAreaSymbol(2) && symbol >= CopperAreaSymbol(kCopperAreaCount));
}

class SymbolEditor {
 public:
  // Enters graphics. The symbol is that of ParamSymbolEditId, which may not exist.
  SymbolEditor(Frame& frame, const EditorOptions& options);
  SymbolEditor(const SymbolEditor&) = delete;

  void Tick() { frame.speaker.Tone(kEditorTick); }
  void Beep() { frame.speaker.Beep(); }
  void ReportMemory();

  // So many units for each inch, whatever the side: for default sizes.
  int Inches(double inches) const { return Round(inches * unit.per_inch); }
  Point Snapped(Point at) { return kernel.SnapPoint({}, at, CurrentGrid(kernel)); }
  int PadCount();

  // Nothing for an empty or invalid answer. AskLength adds the unit and "- " to the name.
  std::optional<double> PromptNumber(std::string_view prompt);
  std::optional<int> AskLength(std::string_view name);

  // Asks again after an invalid answer. Nothing for an empty one.
  std::optional<double> InsistOnNumber(std::string_view prompt);

  // The first ends the symbol's highlights; the second also takes away all labels and marks.
  void RedrawSymbol();
  void RedrawScreen();

  // A second highlight ends the first, as does drawing.
  void HighlightElement(int index);
  void HighlightPad(int number);
  void DrawElement(int index);
  void DrawPad(int number);

  void ShowUsableArea();  // As a rubber band.
  void ReportOutOfRange();

  // Each tells the user when it gives false.
  [[nodiscard]] bool CheckElementRange(const SymbolElement& element);
  [[nodiscard]] bool CheckPointRange(Point at);
  [[nodiscard]] bool CheckEditMode(const SymbolElement& element);

  // Whether the edit mode admits the element.
  bool SuitsMode(const SymbolElement& element) const;

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  ViewControl view;
  GridControl grids;

  const bool schematic;
  SymbolId symbol;
  TypedUnit unit;
  EditMode mode = EditMode::kOutlines;

  ControlPoints control_points;
  DistanceReadOut read_out;
  bool confirm_next_pick = false;  // Lets the user choose among elements that overlap.
  const int thin_rectangle_band;
  bool numbers_shown = false;
  bool name_marks_shown = false;

  // The pad last picked or added.
  PadRecord last_pad;

 private:
  std::string_view memory_caption_;
};

}  // namespace etchwork::library
