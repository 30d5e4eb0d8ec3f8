/*
 * Holds the state that the editing commands share and gives them steps for asking, drawing and
 * checking. The constructor links the view control back to the editor, so that a change of view
 * redraws through RedrawScreen. The drawing steps choose a pen in the kernel first and then draw
 * with it. The Check functions tell the user themselves what is wrong, so a caller has just to
 * stop when they give false.
 */
#include "library/symbol_core/symbol_editor.h"

#include <string>

#include "library/symbol_core/element_geometry.h"
#include "modules/layout_module.h"

namespace etchwork::library {
namespace {

ByteParameter ZoomParameter(Kernel& kernel) {
  return kernel.GetParameter(kParamSymbolEditReturn) != 0 ? kParamViewZoom : kParamSymbolZoom;
}

}  // namespace

// The members are set up in the order of their declaration: `kernel` must come before `view`,
// whose zoom parameter is read from it. The functions given to `view` capture `this` and look at
// `symbol` when they are called, so they follow a later change of symbol. They would still point
// to the first editor in a copy, which the deleted copy constructor rules out.
SymbolEditor::SymbolEditor(Frame& program_frame, const EditorOptions& options)
    : frame(program_frame),
      kernel(frame.kernel),
      dialogue(frame.dialogue),
      view(frame, {.menu = options.view_menu,
                   .zoom_parameter = options.zoom_parameter.value_or(ZoomParameter(kernel)),
                   .symbol_on_view = [this] { return symbol; },
                   .overview_includes_board = options.overview_includes_board,
                   .redraw = [this] { RedrawScreen(); }}),
      grids(frame, {.menu = options.grid_menu}),
      schematic(IsSchematicSide(kernel)),
      symbol(kernel.GetParameterWord(kParamSymbolEditId)),
      unit{{UnitsSetup(kernel).per_inch, kernel.GetParameter(kParamSymbolUnits) == 0},
           options.inch_decimals,
           options.whole_digits},
      read_out(frame),
      thin_rectangle_band(options.thin_rectangle_band),
      memory_caption_(options.memory_caption) {
  frame.EnterGraphics();
  kernel.DrawToScreen();
}

void SymbolEditor::ReportMemory() {
  if (memory_caption_.empty()) return;
  dialogue.ShowMessage(std::string(memory_caption_) + LibraryUsageText(kernel));
}

// A symbol that does not exist counts as one without pads.
int SymbolEditor::PadCount() {
  const auto record = kernel.GetSymbol(symbol);
  return record ? record->pad_count : 0;
}

std::optional<double> SymbolEditor::PromptNumber(std::string_view prompt) {
  const Answer answer = dialogue.PromptLine(prompt);
  dialogue.ClearMessage();
  return answer.Number();
}

// A typed 0 is a valid length and differs from nothing, which stands for an empty or invalid
// answer. Callers should test the optional, not the number.
std::optional<int> SymbolEditor::AskLength(std::string_view name) {
  const auto length = PromptNumber(std::string(name) + " " + unit.Suffix() + "- ");
  if (!length) return std::nullopt;
  return unit.Typed(*length);
}

std::optional<double> SymbolEditor::InsistOnNumber(std::string_view prompt) {
  for (;;) {
    const Answer answer = dialogue.PromptLine(prompt);
    dialogue.ClearMessage();
    // An empty answer is the user's way out of the loop. Text that is no number gets a beep and
    // the same question again.
    if (answer.empty() || answer.Number()) return answer.Number();
    Beep();
  }
}

void SymbolEditor::RedrawSymbol() {
  kernel.Redraw(Pen::kDraw);
  kernel.DrawSymbolPads(symbol);
  kernel.DrawSymbolElements(symbol, kAllElements);
  kernel.BeginDraw();
  // The constructor reads the symbol from this parameter, so it is kept in step with `symbol`.
  kernel.SetParameterWord(kParamSymbolEditId, symbol.number());
}

void SymbolEditor::RedrawScreen() {
  // The qualified name is needed: inside the class, the plain one would find this method instead
  // of the free function. The two flags follow because the labels and marks are gone from the
  // screen.
  etchwork::RedrawScreen(kernel);
  numbers_shown = false;
  name_marks_shown = false;

  // Page notes are no part of the scene.
  const auto notes = IsPageNotes(symbol) ? kernel.GetSymbol(symbol) : std::nullopt;
  // Hidden page notes stay off the screen.
  if (notes && (notes->flags & kSymbolHidden) == 0) RedrawSymbol();
}

void SymbolEditor::HighlightElement(int index) {
  kernel.Redraw(Pen::kErase);
  kernel.DrawSymbolElement(symbol, index, kAllElements);
}

void SymbolEditor::HighlightPad(int number) {
  kernel.Redraw(Pen::kErase);
  kernel.DrawSymbolPad(symbol, number);
}

void SymbolEditor::DrawElement(int index) {
  kernel.Redraw(Pen::kDraw);
  kernel.DrawSymbolElement(symbol, index, kAllElements);
}

void SymbolEditor::DrawPad(int number) {
  kernel.Redraw(Pen::kDraw);
  kernel.DrawSymbolPad(symbol, number);
}

void SymbolEditor::ShowUsableArea() {
  kernel.Redraw(Pen::kOverlay);
  kernel.DrawBox(kBoardArea.least, kBoardArea.Size());
}

void SymbolEditor::ReportOutOfRange() {
  Beep();
  ShowUsableArea();
  // Waits for the answer, so the outline of the usable area stays visible until then. RedrawScreen
  // removes it, and any pad numbers and name marks with it.
  dialogue.PromptLine("Out of Range !!  <ENTER> to continue");
  RedrawScreen();
  dialogue.ClearMessage();
}

bool SymbolEditor::CheckElementRange(const SymbolElement& element) {
  if (IsInRange(element)) return true;
  ReportOutOfRange();
  return false;
}

bool SymbolEditor::CheckPointRange(Point at) {
  if (kBoardArea.Contains(at)) return true;
  ReportOutOfRange();
  return false;
}

bool SymbolEditor::SuitsMode(const SymbolElement& element) const {
  // On the schematic side every element suits. On the layout side the two truths must agree: a
  // conductor needs kConductors, and an element on a print layer needs kOutlines.
  return schematic || IsConductor(element) == (mode == EditMode::kConductors);
}

bool SymbolEditor::CheckEditMode(const SymbolElement& element) {
  if (SuitsMode(element)) return true;
  // The message names the kind of the element that was refused, not the kind that the mode
  // expects.
  dialogue.ShowMessage(IsConductor(element) ? "Conductor !!" : "Outline !!");
  return false;
}

}  // namespace etchwork::library
