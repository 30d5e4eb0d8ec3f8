/*
 * Gives the pads in a box one new size or one new shape. A tool with the value 0 changes a size,
 * and its menu item tells which field; another value stands for a shape and is turned into a bit.
 * The box is selected first, then the new value is asked for once, and it is written to the pads
 * in turn only after a valid answer.
 */
#include "library/blocks/pad_change.h"

#include <algorithm>
#include <string>

#include "library/blocks/box_contents.h"
#include "library/blocks/box_selection.h"
#include "platform/text.h"

namespace etchwork::library::gosten {
namespace {

constexpr int kLargestDiameter = 255;
constexpr int kLastCategory = 7;
constexpr int kTitleLength = 10;

// From this item upwards.
constexpr int kCategoryItem = 10;
// Indexed by the item less kCategoryItem, so the order must follow the menu: item 10 is the hole
// category, 12 the solder mask, 16 the component mask.
constexpr int PadSizes::*kValueOfItem[] = {&PadSizes::hole_category, &PadSizes::hole,
                                           &PadSizes::solder_mask,   &PadSizes::solder_layer,
                                           &PadSizes::middle_layers, &PadSizes::component_layer,
                                           &PadSizes::component_mask};

std::optional<int> AskCategory(BlockEditor& editor, const std::string& title) {
  editor.dialogue.ShowStatusNote("Hole Category range from 0 to 7");
  const auto category = editor.InsistOnNumber("New " + title + " - ");
  if (!category) return std::nullopt;
  // The cap turns 12 into 7. The mask keeps a negative number within 0 to 7 as well.
  return std::min(Round(*category), kLastCategory) & kLastCategory;
}

std::optional<int> AskDiameter(BlockEditor& editor, const std::string& title) {
  const Units units = UnitsSetup(editor.kernel);
  editor.dialogue.ShowStatusNote(std::string("Diameter/size range ") +
                                 (units.inches ? "from .000 to .255\"" : "from .0 to 6.4 mm"));
  const std::string prompt = "New " + title + "diam./size<" + std::string(units.Name()) + "> - ";
  while (const auto length = editor.InsistOnNumber(prompt)) {
    // The upper limit is tested after conversion, so the same 255 holds for inches and
    // millimetres.
    if (*length >= 0 && units.Typed(*length) <= kLargestDiameter) return units.Typed(*length);
    editor.Beep();
  }
  return std::nullopt;
}

std::optional<bool> AskWhetherSquare(BlockEditor& editor, const std::string& title) {
  editor.dialogue.ShowStatusNote("Type: <S>quare. <R>ound. <Enter> no change");
  for (;;) {
    const std::string answer =
        ToUpper(editor.dialogue.PromptLine("New shape for: " + title + " - ").text);
    // No answer means no change, which differs from false, the answer for round.
    if (answer.empty()) return std::nullopt;
    if (answer == "S" || answer == "R") return answer == "S";
    editor.Beep();
  }
}

void ChangeValue(BlockEditor& editor, const Box& box, int item, const std::string& title) {
  // Items outside 10 to 16 have no entry in the table and end here, before a question is asked.
  if (item < kCategoryItem || item >= kCategoryItem + std::ssize(kValueOfItem)) return;
  const auto value =
      item == kCategoryItem ? AskCategory(editor, title) : AskDiameter(editor, title);
  if (!value) return;
  for (PadRecord& pad : PadsInBox(editor, box)) {
    // Only the chosen field changes; the pad's other sizes are written back as they were found.
    pad.sizes.*kValueOfItem[item - kCategoryItem] = *value;
    editor.kernel.SetPadValues(editor.symbol, pad.number, pad.sizes);
  }
}

void ChangeShape(BlockEditor& editor, const Box& box, int square_bit, const std::string& title) {
  const auto square = AskWhetherSquare(editor, title);
  if (!square) return;
  for (const PadRecord& pad : PadsInBox(editor, box)) {
    editor.kernel.SetPadShape(editor.symbol, pad.number, SetBitsIf(*square, square_bit));
  }
}

}  // namespace

void ChangePads(BlockEditor& editor, const Event& command) {
  if (editor.PadCount() == 0) return;
  const auto box = SelectBlockBox(editor, command);
  if (!box) return;

  const std::string title = FixedWidth(editor.kernel.GetCaption(command.Picked()), kTitleLength);
  if (command.value == 0) {
    ChangeValue(editor, *box, command.item, title);
  } else {
    // The value of a shape's tool is the number of its bit.
    ChangeShape(editor, *box, (1 << (command.value & 7)) & kAllSquareBits, title);
  }
  // Reached after an abandoned prompt too, so the range note does not linger.
  editor.dialogue.ShowStatusNote("");
  editor.Finish();
}

}  // namespace etchwork::library::gosten
