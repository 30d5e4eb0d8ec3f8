/*
 * Shows the sizes and shapes of a pad in a menu and asks for new sizes. kPadDiameters ties a menu
 * item to its size field and its square bit, and showing and asking both work from it. The unit is
 * not stored here but read from the menu's selected item, so SelectUnit decides how later calls of
 * Show and Ask treat lengths. The sizes themselves stay in mils whichever unit is shown.
 */
#include "library/pad_menus.h"

#include <string>

#include "platform/number_text.h"

namespace etchwork::library {
namespace {

constexpr int kLargestDiameter = 255;
constexpr int kCategoryBits = 7;

struct Diameter {
  int item;
  int PadSizes::*size;
  int square_bit;
};

// ShowPadShapes uses these items with a menu number of its own, so the size menu and the shape
// menu must share this layout.
constexpr Diameter kPadDiameters[] = {
    {16, &PadSizes::component_mask, kSquareComponentMask},
    {14, &PadSizes::component_layer, kSquareComponentLayer},
    {12, &PadSizes::middle_layers, kSquareMiddleLayers},
    {10, &PadSizes::solder_layer, kSquareSolderLayer},
    {8, &PadSizes::solder_mask, kSquareSolderMask},
};

// Millimetres apply whenever the inches item is not the selected one.
Units UnitsOf(Kernel& kernel, int menu) {
  return {.inches = kernel.SelectedItem(menu) == PadSizeMenu::kInchesItem};
}

MenuItem CategoryItem(const PadSizeMenu& sizes) { return {sizes.menu, sizes.hole_item - 2}; }

Answer AskValue(Frame& frame, MenuItem item, std::string_view note) {
  frame.dialogue.ShowStatusNote(note);
  Answer answer = frame.dialogue.PromptLine(frame.kernel.GetCaption(item) + " - ");
  frame.dialogue.ClearMessage();
  return answer;
}

// Asks again until the answer is in range or empty. An empty one gives nothing, which Ask takes as
// keeping the old size.
std::optional<int> AskDiameter(Frame& frame, MenuItem item) {
  const Units units = UnitsOf(frame.kernel, item.menu);
  const std::string refusal = "Out of range !!!";
  const std::string range =
      std::string("Diameter range ") + (units.inches ? "from .000 to .255\"" : "from .0 to 6.4 mm");

  // The prompt takes the message line back at once, so the note repeats the refusal.
  const std::string refused = refusal + ' ' + range;
  for (std::string note = range;; note = refused) {
    const Answer answer = AskValue(frame, item, note);
    if (answer.empty()) return std::nullopt;

    const auto length = answer.Number();
    // The upper limit is tested after conversion to mils: 6.4 mm is about 252 and passes, while 7
    // mm is about 276 and is refused. An answer that is no number is refused as well.
    if (length && *length >= 0 && units.Typed(*length) <= kLargestDiameter) {
      return units.Typed(*length);
    }
    frame.dialogue.BeepMessage(refusal);
  }
}

}  // namespace

void PadSizeMenu::SelectUnit(Kernel& kernel, bool inches) const {
  kernel.SelectMenuItem({menu, inches ? kInchesItem : kMillimetresItem});
}

void PadSizeMenu::Show(Kernel& kernel, const PadRecord& pad) const {
  constexpr int kDecimals = 3;
  const Units units = UnitsOf(kernel, menu);
  const auto show = [&](int item, int mils, std::string_view shape) {
    kernel.SetCaption(
        MenuItem{menu, item}.Below(),
        std::string(indent) + FormatNumber(units.Shown(mils), kDecimals).append(shape));
  };

  for (const auto& [item, size, square_bit] : kPadDiameters) {
    show(item, pad.sizes.*size, pad.shape & square_bit ? "sqr" : "rnd");
  }
  show(hole_item, pad.sizes.hole, "");
  kernel.SetCaption(CategoryItem(*this).Below(), NumberText(pad.sizes.hole_category));
}

// Changes at most the value under the given item; an item that heads no value leaves sizes as it
// was.
void PadSizeMenu::Ask(Frame& frame, int item, PadSizes& sizes) const {
  const MenuItem heading{menu, item};
  if (heading == CategoryItem(*this)) {
    const auto category = AskValue(frame, heading, "Hole Category range from 0 to 7").Number();
    // Keeps the low three bits, so 5 stays 5 and 9 becomes 1.
    if (category) sizes.hole_category = Round(*category) & kCategoryBits;
  }

  const auto ask = [&](int& size) { size = AskDiameter(frame, heading).value_or(size); };
  if (item == hole_item) ask(sizes.hole);
  for (const Diameter& diameter : kPadDiameters) {
    if (item == diameter.item) ask(sizes.*diameter.size);
  }
}

void ShowPadShapes(Kernel& kernel, int menu, int shape) {
  for (const Diameter& diameter : kPadDiameters) {
    kernel.SetCaption(MenuItem{menu, diameter.item}.Below(),
                      shape & diameter.square_bit ? " SQUARE " : " ROUND ");
  }
}

}  // namespace etchwork::library
