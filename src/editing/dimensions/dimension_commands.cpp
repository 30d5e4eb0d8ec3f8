/*
 * Carries out the commands on existing dimensions and on the settings for new ones. Dimensions are
 * elements of one symbol, kDimensionSymbol, so the commands pick an element there, change it
 * through the kernel and have the symbol or the screen drawn again. Settings such as the arrow
 * measures and the extra text are kept in the Dimensioner.
 */
#include "editing/dimensions/dimension_commands.h"

#include <string>

#include "library/symbol_core/picking.h"
#include "platform/text.h"

namespace etchwork::editing::dimensions {
namespace {

// These tell apart menu items that share a command. In ChangeArrowValue, another item than this
// one sets the arrow's width.
constexpr int kArrowLengthItem = 9;
constexpr int kDeleteTextItem = 13;

// A text that is being moved has no class, so that only the program draws it.
constexpr int kClassAndMark = kAllElements | kMarkedElement;

std::optional<SymbolElement> PickDimension(Dimensioner& dims, Point cursor) {
  return library::PickElement(dims.editor, cursor, {.selector = kDimensionElement});
}

std::optional<SymbolElement> PickDimensionText(Dimensioner& dims, Point cursor) {
  library::ElementSearch search = library::OfKind(ElementKind::kText);
  search.selector = kDimensionElement;
  return library::PickElement(dims.editor, cursor, search);
}

void DeleteDimensionText(Dimensioner& dims, const SymbolElement& text) {
  // Needs the element's index, so it comes before the deletion.
  dims.editor.HighlightElement(text.index);
  dims.kernel.DeleteSymbolElement(kDimensionSymbol, text.index);
  ShowDimensionSymbol(dims);
}

void MoveDimensionText(Dimensioner& dims, const SymbolElement& text) {
  Kernel& kernel = dims.kernel;
  library::SymbolEditor& editor = dims.editor;
  kernel.SetElementFlags(kDimensionSymbol, text.index, {kMarkedElement, kClassAndMark});
  dims.dialogue.ShowMessage("<F7> to change size. <F9> to rotate text");
  SymbolElement moved = text;
  kernel.StartMenuInput();
  for (;;) {
    const Event event = PollWhilePlacing(dims);
    // A control point, if one has been set, takes precedence over the cursor.
    moved.at = editor.control_points.first.value_or(event.at);
    kernel.SetElementGeometry(kDimensionSymbol, moved.index, moved);

    const FunctionKey key = kernel.TakeFunctionKey();
    if (key == kF9) moved.rotation = (moved.rotation + 1) % 4;
    // Goes up by one and after the largest size returns to 1: the remainder is then 0, which max
    // lifts to 1.
    if (key == kF7) moved.width = std::max(1, (moved.width + 1) % (kLargestTextSize + 1));
    if (key == kF7 || key == kF9) {
      kernel.SetElementStyle(kDimensionSymbol, moved.index, moved.layer, moved.width,
                             moved.rotation);
    }
    // Position and style have been stored by now, so leaving here loses nothing. This is the
    // loop's one way out.
    if (event.ready) break;
    kernel.DrawSymbolElement(kDimensionSymbol, moved.index, kMarkedElement);
  }
  editor.Tick();
  // Gives the text its class back and takes the mark off. Without the class, the pick functions,
  // which select by kDimensionElement, would not find it again.
  kernel.SetElementFlags(kDimensionSymbol, moved.index,
                         {kDimensionElement, kDimensionElement | kMarkedElement});
  dims.dialogue.ClearMessage();
  ShowDimensionSymbol(dims);
}

}  // namespace

void EditDimensionText(Dimensioner& dims, const Event& event) {
  if (const auto text = PickDimensionText(dims, event.at)) {
    if (event.item == kDeleteTextItem) {
      DeleteDimensionText(dims, *text);
    } else {
      MoveDimensionText(dims, *text);
    }
  }
  // Done even when no text was picked, so that a control point is not carried over into the next
  // command.
  dims.editor.control_points.Clear();
}

void DeleteDimension(Dimensioner& dims, Point cursor) {
  // The link stands for the whole group, so picking one line or text of a dimension is enough to
  // delete it.
  if (const auto picked = PickDimension(dims, cursor)) DeleteGroup(dims, picked->link);
}

void ClearAllDimensions(Dimensioner& dims) {
  if (!dims.dialogue.AskYesNoMenu("Clear all dimensions ?")) return;
  dims.kernel.DeleteSymbol(kDimensionSymbol);
  // Made anew under the same number, since the other commands go on using kDimensionSymbol.
  dims.kernel.CreateSymbol("@DIM", kDimensionSymbol);
  dims.editor.RedrawScreen();
}

void ShowDimensions(Dimensioner& dims) {
  dims.kernel.SetSymbolFlags(kDimensionSymbol, ClearBits(kSymbolHidden));
  ShowDimensionSymbol(dims);
  dims.kernel.CloseMenu();
}

void HideDimensions(Dimensioner& dims) {
  // Sets a flag and leaves the elements in place, so ShowDimensions can bring them back.
  dims.kernel.SetSymbolFlags(kDimensionSymbol, SetBits(kSymbolHidden));
  dims.editor.RedrawScreen();
  dims.kernel.CloseMenu();
}

void EnterStoredExtraText(Dimensioner& dims) {
  dims.stored_extra_text = dims.dialogue.PromptLine("Extra text - ").text;
  dims.dialogue.ClearMessage();
}

void ChangeArrowValue(Dimensioner& dims, const Event& event) {
  const library::TypedUnit& unit = dims.editor.unit;
  const std::string prompt = ".000<" + CutAtBlank(dims.kernel.GetCaption(event.Picked())) +
                             (unit.inches ? "<=1.000 " : "<=25.4 ") + std::string(unit.Name()) +
                             " - ";
  for (;;) {
    const Answer answer = dims.dialogue.PromptLine(prompt);
    dims.dialogue.ClearMessage();
    if (answer.empty()) return;

    const auto typed = answer.Number();
    // Measures are held in inches whatever the unit: 12.7 typed in millimetres is kept as 0.5. An
    // answer that is no number becomes 0, which the test below refuses with a beep and a new
    // prompt.
    const double inches = !typed ? 0 : unit.inches ? *typed : *typed / kMillimetresPerInch;
    if (inches > 0 && inches <= 1) {
      if (event.item == kArrowLengthItem) {
        dims.arrow_length = inches;
      } else {
        // The user types the full width; 0.1 is stored as 0.05.
        dims.half_width = inches / 2;
      }
      return dims.ShowMeasures();
    }
    dims.editor.Beep();
  }
}

void ShowInInches(Dimensioner& dims) { dims.SetDisplayUnit(true); }
void ShowInMillimetres(Dimensioner& dims) { dims.SetDisplayUnit(false); }

}  // namespace etchwork::editing::dimensions
