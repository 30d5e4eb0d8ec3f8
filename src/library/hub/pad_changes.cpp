#include "library/hub/pad_changes.h"

#include <functional>

#include "library/default_pad.h"
#include "modules/units.h"
#include "platform/number_text.h"

namespace etchwork::library::hub {
namespace {

constexpr int kSizesMenu = 60;
constexpr int kShapesMenu = 61;
constexpr int kBackItem = 1;
constexpr int kApplyItem = 2;
constexpr MenuItem kMillimetresItem{kSizesMenu, 18};
constexpr MenuItem kInchesItem{kSizesMenu, 17};
constexpr MenuItem kCategoryItem{kSizesMenu, 4};

constexpr int kLargestDiameter = 255;
constexpr int kCategoryBits = 7;

// In both menus the item below shows the value.
struct Diameter {
  int item;
  int PadSizes::*size;
  int square_bit;  // A hole has none.
};

constexpr Diameter kDiameters[] = {
    {16, &PadSizes::component_mask, kSquareComponentMask},
    {14, &PadSizes::component_layer, kSquareComponentLayer},
    {12, &PadSizes::middle_layers, kSquareMiddleLayers},
    {10, &PadSizes::solder_layer, kSquareSolderLayer},
    {8, &PadSizes::solder_mask, kSquareSolderMask},
    {6, &PadSizes::hole, 0},
};

// What the two menus do not have in common.
struct PadMenu {
  int menu;
  std::function<void()> show;
  std::function<void(const Event&)> serve;
  std::function<void(SymbolId, int pad)> write;
};

int WritePads(const PadMenu& menu, const Symbol& symbol) {
  for (int pad = 1; pad <= symbol.pad_count; ++pad) menu.write(symbol.id, pad);
  return symbol.pad_count;
}

void ApplyToLibrary(Hub& hub, const PadMenu& menu) {
  const std::vector<Symbol> symbols = hub.kernel.Symbols().ToVector();
  for (const Symbol& symbol : symbols) WritePads(menu, symbol);
  hub.dialogue.WarnMessage("Total:" + NumberText(static_cast<int>(symbols.size())) +
                           " symbols processed");
}

void ApplyToSymbol(Hub& hub, const PadMenu& menu, SymbolId symbol) {
  const int count = WritePads(menu, hub.kernel.GetSymbol(symbol).value_or(Symbol{}));

  // The symbol display takes the message line back at once.
  hub.frame.speaker.Tone(kWarningTone);
  hub.dialogue.ShowStatusNote("Total:" + NumberText(count) + " pads processed");
}

void ChangePads(Hub& hub, const PadMenu& menu, std::optional<SymbolId> symbol) {
  hub.kernel.OpenMenu(menu.menu);
  hub.dialogue.ClearMessage();
  for (;;) {
    menu.show();
    const Event event = hub.WaitForItem();
    hub.frame.speaker.Tone(kHotFieldClick);
    hub.dialogue.ClearMessage();
    if (event.menu != menu.menu) continue;
    if (event.item == kBackItem) break;
    if (event.item != kApplyItem) {
      menu.serve(event);
      continue;
    }

    hub.dialogue.ShowMessage("WAIT !");
    if (symbol) {
      ApplyToSymbol(hub, menu, *symbol);
      break;
    }
    ApplyToLibrary(hub, menu);
  }
  hub.kernel.CloseMenu();
}

void ShowSizes(Kernel& kernel, const PadRecord& pad, const Units& units) {
  constexpr int kDecimals = 3;
  kernel.SelectMenuItem(units.inches ? kInchesItem : kMillimetresItem);
  for (const auto& [item, size, square_bit] : kDiameters) {
    std::string caption = ' ' + FormatNumber(units.Shown(pad.sizes.*size), kDecimals);
    if (square_bit != 0) caption += pad.shape & square_bit ? "sqr" : "rnd";
    kernel.SetCaption(MenuItem{kSizesMenu, item}.Below(), caption);
  }
  kernel.SetCaption(kCategoryItem.Below(), NumberText(pad.sizes.hole_category));
}

void ShowShapes(Kernel& kernel, int shape) {
  for (const Diameter& diameter : kDiameters) {
    if (diameter.square_bit == 0) continue;
    kernel.SetCaption(MenuItem{kShapesMenu, diameter.item}.Below(),
                      shape & diameter.square_bit ? " SQUARE " : " ROUND ");
  }
}

Answer AskValue(Hub& hub, MenuItem item, std::string_view note) {
  hub.dialogue.ShowStatusNote(note);
  Answer answer = hub.dialogue.PromptLine(hub.kernel.GetCaption(item) + " - ");
  hub.dialogue.ClearMessage();
  return answer;
}

std::optional<int> AskDiameter(Hub& hub, MenuItem item, const Units& units) {
  const std::string refusal = "Out of range !!!";
  const std::string range =
      std::string("Diameter range ") + (units.inches ? "from .000 to .255\"" : "from .0 to 6.4 mm");

  // The prompt takes the message line back at once, so the note repeats the refusal.
  for (std::string note = range;; note = refusal + ' ' + range) {
    const Answer answer = AskValue(hub, item, note);
    if (answer.empty()) return std::nullopt;

    const auto length = answer.Number();
    if (length && *length >= 0 && units.Typed(*length) <= kLargestDiameter) {
      return units.Typed(*length);
    }
    hub.dialogue.BeepMessage(refusal);
  }
}

void AskSize(Hub& hub, MenuItem item, const Units& units, PadSizes& sizes) {
  if (item == kCategoryItem) {
    const auto category = AskValue(hub, item, "Hole Category range from 0 to 7").Number();
    if (category) sizes.hole_category = Round(*category) & kCategoryBits;
  }
  for (const Diameter& diameter : kDiameters) {
    if (diameter.item != item.item) continue;
    if (const auto mils = AskDiameter(hub, item, units)) sizes.*diameter.size = *mils;
  }
}

}  // namespace

void ChangePadSizes(Hub& hub, std::optional<SymbolId> symbol) {
  PadRecord model = DefaultPad(hub.kernel);
  Units units = UnitsSetup(hub.kernel);

  const auto show = [&] { ShowSizes(hub.kernel, model, units); };
  const auto serve = [&](const Event& event) {
    if (event.Is(kInchesItem) || event.Is(kMillimetresItem)) {
      units.inches = event.Is(kInchesItem);
    } else {
      AskSize(hub, event.Picked(), units, model.sizes);
    }
  };
  const auto write = [&](SymbolId id, int pad) { hub.kernel.SetPadValues(id, pad, model.sizes); };
  ChangePads(hub, {kSizesMenu, show, serve, write}, symbol);
}

void ChangePadShapes(Hub& hub, std::optional<SymbolId> symbol) {
  int shape = DefaultPad(hub.kernel).shape;

  const auto show = [&] { ShowShapes(hub.kernel, shape); };
  const auto serve = [&](const Event& event) { shape ^= event.value; };
  const auto write = [&](SymbolId id, int pad) {
    hub.kernel.SetPadShape(id, pad, {shape, kAllSquareBits});
  };
  ChangePads(hub, {kShapesMenu, show, serve, write}, symbol);
}

}  // namespace etchwork::library::hub
