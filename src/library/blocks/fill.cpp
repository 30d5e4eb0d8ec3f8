/*
 * Gathers a boundary over one or more box commands and later hatches it. SetUpFill offers elements
 * singly, and Accept puts those that lie on the board into fill_boundary. FillArea takes that
 * list, asks for a pattern, and lets Hatching work out the strokes that AddHatchLines adds as fill
 * elements. fill_pending links the two stages: the first sets it and the second clears it.
 */
#include "library/blocks/fill.h"

#include <cmath>
#include <string>
#include <utility>

#include "library/blocks/box_contents.h"
#include "library/blocks/box_selection.h"
#include "library/blocks/hatching.h"
#include "library/symbol_core/arc_geometry.h"
#include "library/symbol_core/editor_settings.h"
#include "library/symbol_core/pointing.h"

namespace etchwork::library::gosten {
namespace {

constexpr int kDefaultDensity = 100;
constexpr int kSolidDensity = 8;  // Stands in for none.
constexpr double kDefaultAngle = 45;

constexpr FunctionKey kAcceptKey = kF7;
constexpr FunctionKey kSkipKey = kF8;

struct HatchPattern {
  int density = 0;
  double degrees = 0;
};

// Gives the key that accepts it or skips it, or F10.
FunctionKey Offer(BlockEditor& editor, const SymbolElement& element) {
  Kernel& kernel = editor.kernel;
  for (;;) {
    editor.dialogue.ShowMessage("ACCEPT- <F7> or SKIP- <F8> ");
    Event event = kernel.PollEvent();
    ViewWhilePicking(editor, event);
    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kAcceptKey || key == kSkipKey || key == kF10) return key;

    kernel.Redraw(Pen::kOverlay);
    kernel.DrawSymbolElement(editor.symbol, element.index, kAllElements);
    for (const SymbolElement& accepted : editor.fill_boundary) {
      kernel.DrawPadMark(TestPoint(accepted));
    }
  }
}

void Accept(BlockEditor& editor, const SymbolElement& element) {
  const Box extent = ExtentOf({&element, 1});
  if (kBoardArea.Contains(extent.least) && kBoardArea.Contains(extent.greatest)) {
    editor.fill_boundary.push_back(element);
  } else {
    editor.Beep();
    editor.dialogue.PromptLine("Out of range");
  }
}

HatchPattern AskPattern(BlockEditor& editor) {
  const TypedUnit& unit = editor.unit;
  for (;; editor.Beep()) {
    const auto typed = editor.InsistOnNumber("Density " + unit.Suffix() +
                                             " (def.=" + unit.Format(kDefaultDensity) + ") - ");
    // No answer gives 100, whereas a typed value of 0 or less passes the limit below and ends up
    // as 8.
    const int density = typed ? unit.Typed(*typed) : kDefaultDensity;
    // `continue` passes through the loop's beep and asks for the density again. An angle beyond a
    // full turn either way falls through to the same beep and also starts over with the density.
    if (density > kBoardLimit) continue;

    const double degrees =
        editor.InsistOnNumber("Angle <deg> (def.=45) - ").value_or(kDefaultAngle);
    if (std::abs(degrees) <= kDegreesInTurn)
      return {density > 0 ? density : kSolidDensity, degrees};
  }
}

// False when the room ran out.
bool AddHatchLines(BlockEditor& editor, const Hatching& hatching) {
  const Style style = StyleOfMode(editor);
  for (int line = 1; line <= hatching.line_count(); ++line) {
    for (const auto& [from, to] : hatching.Strokes(line)) {
      if (!editor.AddFillElement(SymbolElement::MakeLine(from, to, style.layer, style.width))) {
        return false;
      }
    }
    // F10 is looked at after each whole line and keeps what has been added. It counts as success,
    // as the room did not run out.
    if (editor.kernel.TakeFunctionKey() == kF10) break;
  }
  return true;
}

}  // namespace

void SetUpFill(BlockEditor& editor, const Event& command) {
  const auto box = SelectBlockBox(editor, command);
  if (!box) return;

  for (const SymbolElement& element :
       FindInBox(editor, *box, kOrdinaryElement | kDimensionElement)) {
    if (element.kind == ElementKind::kText || element.Matches(kFillElement)) continue;

    // Taken twice, an element would bound nothing.
    std::erase_if(editor.fill_boundary,
                  [&](const SymbolElement& earlier) { return earlier.index == element.index; });
    // The earlier pick has just been removed, so skipping an element takes it out of the boundary.
    const FunctionKey key = Offer(editor, element);
    // F10 leaves the elements accepted so far in the boundary, for a later set-up to add to.
    if (key == kF10) return editor.ReportMemory();
    if (key == kAcceptKey) Accept(editor, element);
  }
  editor.fill_pending = true;
  editor.dialogue.ShowMessage("Start FILL- <F9>. Cancel- <F10>");
}

void FillArea(BlockEditor& editor) {
  // The list is emptied at the start, so the next set-up begins afresh even when this fill is
  // broken off.
  const std::vector<SymbolElement> boundary = std::exchange(editor.fill_boundary, {});
  editor.fill_pending = false;
  const HatchPattern pattern = AskPattern(editor);

  editor.dialogue.ShowMessage("F10 to break");
  if (const Box box = ExtentOf(boundary); !box.IsEmpty()) {
    editor.kernel.Redraw(Pen::kDraw);
    editor.kernel.DrawBox(box.least, box.Size());
  }
  const bool had_room = AddHatchLines(editor, {boundary, pattern.density, pattern.degrees});
  editor.Finish();
  if (!had_room) editor.dialogue.ShowMessage(kEditorDialogue.no_more_items);
}

}  // namespace etchwork::library::gosten
