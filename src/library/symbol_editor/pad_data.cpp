#include "library/symbol_editor/pad_data.h"

#include <algorithm>
#include <string>

#include "library/symbol_core/picking.h"
#include "library/symbol_core/pointing.h"
#include "platform/number_text.h"

namespace etchwork::library::sirmak {
namespace {

constexpr int kValueMenu = 10;
constexpr int kShapeMenu = 62;
constexpr int kBackItem = 1;
constexpr int kInchItem = 17;
constexpr int kMillimetreItem = 18;
constexpr int kCategoryItem = 3;

constexpr int kLargestDiameter = 255;
constexpr int kCategoryMask = 7;
constexpr int kDecimals = 3;

// In both menus the value stands in the item below the heading.
struct Diameter {
  int heading;
  int PadSizes::*size;
  int square_bit;
};

constexpr Diameter kDiameters[] = {
    {16, &PadSizes::component_mask, kSquareComponentMask},
    {14, &PadSizes::component_layer, kSquareComponentLayer},
    {12, &PadSizes::middle_layers, kSquareMiddleLayers},
    {10, &PadSizes::solder_layer, kSquareSolderLayer},
    {8, &PadSizes::solder_mask, kSquareSolderMask},
    {5, &PadSizes::hole, 0},
};

struct PadMenu {
  int menu;
  void (*show)(Kernel&, const PadRecord&);
  void (*change)(SymbolEditor&, PadRecord&, const Event&);
};

Units UnitsOfMenu(Kernel& kernel) {
  return {.inches = kernel.SelectedItem(kValueMenu) == kInchItem};
}

void ShowValues(Kernel& kernel, const PadRecord& pad) {
  const Units units = UnitsOfMenu(kernel);
  for (const Diameter& diameter : kDiameters) {
    std::string text = "  " + FormatNumber(units.Shown(pad.sizes.*diameter.size), kDecimals);
    if (diameter.square_bit != 0) text += (pad.shape & diameter.square_bit) != 0 ? "sqr" : "rnd";
    kernel.ShowTextInField(diameter.heading - 1, text);
  }
  kernel.ShowTextInField(kCategoryItem - 1, NumberText(pad.sizes.hole_category));
}

void ShowShapes(Kernel& kernel, const PadRecord& pad) {
  for (const Diameter& diameter : kDiameters) {
    if (diameter.square_bit == 0) continue;
    const bool square = (pad.shape & diameter.square_bit) != 0;
    kernel.ShowTextInField(diameter.heading - 1, square ? " SQUARE" : " ROUND");
  }
}

std::optional<int> AskDiameter(SymbolEditor& editor, const std::string& prompt) {
  const Units units = UnitsOfMenu(editor.kernel);
  const std::string range = units.inches ? "from .000 to .255\"" : "from .0 to 6.4 mm";
  editor.dialogue.ShowStatusNote("Diameter range " + range);
  for (;;) {
    const Answer answer = editor.dialogue.PromptLine(prompt);
    if (answer.empty()) return std::nullopt;
    const int mils = units.Typed(TextValue(answer.text));
    if (!answer.NumberError() && mils >= 0 && mils <= kLargestDiameter) return mils;
    editor.Beep();
    editor.dialogue.ShowStatusNote("Out of range !!!");
  }
}

std::optional<int> AskCategory(SymbolEditor& editor, const std::string& prompt) {
  editor.dialogue.ShowStatusNote("Hole Category range from 0 to 7");
  const auto category = editor.PromptNumber(prompt);
  if (!category) return std::nullopt;
  return Round(*category) & kCategoryMask;
}

void ChangeValue(SymbolEditor& editor, PadRecord& pad, const Event& event) {
  const std::string prompt = editor.kernel.GetCaption(event.Picked()) + " - ";
  const auto* diameter = std::ranges::find(kDiameters, event.item, &Diameter::heading);
  if (diameter != std::end(kDiameters)) {
    int& size = pad.sizes.*diameter->size;
    size = AskDiameter(editor, prompt).value_or(size);
  } else if (event.item == kCategoryItem) {
    pad.sizes.hole_category = AskCategory(editor, prompt).value_or(pad.sizes.hole_category);
  }
  editor.dialogue.ShowStatusNote("");
  editor.kernel.SetPadValues(editor.symbol, pad.number, pad.sizes);
}

void ChangeShape(SymbolEditor& editor, PadRecord& pad, const Event& event) {
  pad.shape ^= event.value;
  editor.kernel.SetPadShape(editor.symbol, pad.number, {pad.shape, kAllSquareBits});
}

Event WaitWithPadLit(SymbolEditor& editor, int menu, int pad) {
  for (;;) {
    Event event = editor.kernel.PollEvent();
    ViewWhilePicking(editor, event);
    if (event.ready && event.menu == menu) return event;
    editor.kernel.DrawSymbolPad(editor.symbol, pad);
  }
}

void RunPadMenu(SymbolEditor& editor, Point cursor, const PadMenu& menu) {
  Kernel& kernel = editor.kernel;
  auto pad = PickPad(editor, cursor);
  if (!pad) return;

  kernel.OpenMenu(menu.menu);
  for (;;) {
    editor.dialogue.ShowMessage(EntryTitle(pad->number));
    menu.show(kernel, *pad);
    const Event event = WaitWithPadLit(editor, menu.menu, pad->number);
    editor.Tick();
    if (event.item == kBackItem) break;

    // A click in the view comes as the selected item: none, or the unit.
    if (event.item != kernel.SelectedItem(menu.menu)) {
      menu.change(editor, *pad, event);
    } else if (const auto other = PickPad(editor, event.at)) {
      pad = other;
    }
  }
  editor.last_pad = *pad;
  kernel.CloseMenu();
  editor.RedrawScreen();
  editor.ReportMemory();
}

}  // namespace

void EditPadValues(SymbolEditor& editor, Point cursor) {
  const bool inches = UnitsSetup(editor.kernel).inches;
  editor.kernel.SelectMenuItem({kValueMenu, inches ? kInchItem : kMillimetreItem});
  RunPadMenu(editor, cursor, {kValueMenu, ShowValues, ChangeValue});
}

void EditPadShapes(SymbolEditor& editor, Point cursor) {
  RunPadMenu(editor, cursor, {kShapeMenu, ShowShapes, ChangeShape});
}

}  // namespace etchwork::library::sirmak
