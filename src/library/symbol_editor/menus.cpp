/*
 * Fits the menus to the symbol being edited and keeps the choices made in them. SetUpMenus marks
 * the current choices, decides between a direct edit and a library symbol, blanks or renames items
 * to suit, and opens the first mode's menu. Later calls switch the mode or store a choice. Unit
 * and text size live in kernel parameters, while the choice between cursor and typed forms is read
 * from the menu selection itself.
 */
#include "library/symbol_editor/menus.h"

#include <initializer_list>

#include "library/symbol_core/command_loop.h"
#include "platform/text.h"

namespace etchwork::library::sirmak {
namespace {

constexpr int kOutlineFormMenu = 43;
constexpr int kConductorFormMenu = 37;
constexpr int kCursorFormsItem = 14;
constexpr int kTypedFormsItem = 13;

// Text sizes run downwards from here: size 1 is item 14 and size 3 is item 12.
constexpr int kItemAboveTextSizes = 15;
constexpr MenuItem kInchItem{kUnitMenu, 14};
constexpr MenuItem kMillimetreItem{kUnitMenu, 13};
constexpr MenuItem kSymbolNameItem{kMainMenu, 15};

constexpr MenuItem kShowHideItem{kOutlineMenu, 9};
constexpr MenuItem kShownItem{kVisibilityMenu, 11};
constexpr MenuItem kUpperHeading{kVisibilityMenu, 14};
constexpr MenuItem kLowerHeading{kVisibilityMenu, 13};

constexpr MenuItem kArcKeyLegend{kPolylineMenu, 14};
constexpr MenuItem kPadKeyLegend{kPolylineMenu, 9};
constexpr MenuItem kPadPointLegend{kControlPointMenu, 13};
constexpr MenuItem kPadPointItem{kControlPointMenu, 12};
constexpr int kArcModifyItems[] = {9, 10, 11, 12};

int MenuOf(Mode mode) {
  // Indexed by the value of Mode, so the order must stay that of the enum.
  constexpr int kMenus[] = {kMainMenu, kPadMenu, kOutlineMenu, kConductorMenu};
  return kMenus[static_cast<int>(mode)];
}

// Turns items into labels without text, target or handle, so that they no longer lead anywhere.
void Blank(Kernel& kernel, std::initializer_list<MenuItem> items) {
  for (const MenuItem item : items) {
    kernel.DefineMenuItem(item, ItemState::kLabel, 0, {});
    kernel.SetMenuItemText(item, "");
  }
}

void OfferMode(Kernel& kernel, MenuItem item, Mode mode, std::string_view caption,
               std::string_view help) {
  // The item's present handle is read and passed back in, because defining the item would
  // otherwise replace it.
  kernel.DefineMenuItem(item, ItemState::kAction, MenuOf(mode), kernel.GetMenuCell(item).handle);
  kernel.SetCaption(item, caption);
  kernel.SetMenuItemText(item, help);
}

// The conductor and outline menus each get an item leading to the other.
void FitToCopperArea(Kernel& kernel) {
  OfferMode(kernel, kToConductorsItem, Mode::kConductors, "CONDUCTORS",
            "Edit and/or Create Conductors");
  OfferMode(kernel, kToOutlinesItem, Mode::kOutlines, "OUTLINES", "Edit and/or Create Outlines");
  Blank(kernel, {kShowHideItem});
}

void FitToNotes(Kernel& kernel, SymbolId symbol) {
  Blank(kernel, {kArcKeyLegend});
  // Notes are made visible, and the visibility menu is set to agree with that.
  kernel.SetSymbolFlags(symbol, ClearBits(kSymbolHidden));
  kernel.SelectMenuItem(kShownItem);
  if (IsPageNotes(symbol)) {
    kernel.SetCaption(kToConductorsItem, "PAGENOTES:");
    kernel.SetCaption(kUpperHeading, "PAGE:");
  } else if (symbol == kDimensionSymbol) {
    kernel.SetCaption(kToConductorsItem, "DIMENSIONS");
    kernel.SetCaption(kUpperHeading, Blanks(5));
    kernel.SetCaption(kLowerHeading, "DIMENSIONS");
  }
}

// The board's own symbols have no pads.
Mode FitToDirectEdit(Kernel& kernel, SymbolId symbol) {
  Blank(kernel, {kPadPointLegend, kPadPointItem, kPadKeyLegend});
  kernel.SetParameter(kParamNonBoardView, 0);
  if (symbol == kAirgapMaskSymbol) {
    Blank(kernel, {kToOutlinesItem});
  } else if (IsAirgapGroup(symbol)) {
    FitToCopperArea(kernel);
  } else {
    FitToNotes(kernel, symbol);
  }
  // Decides which menu opens first: conductors for an airgap group, outlines for the rest.
  return IsAirgapGroup(symbol) ? Mode::kConductors : Mode::kOutlines;
}

// A library symbol has no arcs of copper.
Mode FitToLibrarySymbol(SymbolEditor& editor, const Symbol& symbol) {
  Kernel& kernel = editor.kernel;
  Blank(kernel,
        {kToConductorsItem, kShowHideItem, kArcKeyLegend, kConductorArcItem, kTangentArcsItem});
  // The inner braces make a single MenuItem, the outer ones the list that Blank takes.
  for (const int item : kArcModifyItems) Blank(kernel, {{kConductorModifyMenu, item}});
  kernel.SetCaption(kSymbolNameItem, "S:" + symbol.name);
  kernel.SetParameter(kParamNonBoardView, 1);

  const auto mode = static_cast<Mode>(kernel.GetParameter(kParamBlockCommand));
  // Goes back to the mode stored before a visit to another program, if this side has it.
  // Conductors, value 3, are above the schematic limit of 2, so there the main menu opens instead.
  return mode <= (editor.schematic ? Mode::kOutlines : Mode::kConductors) ? mode : Mode::kMain;
}

void MarkChoices(SymbolEditor& editor) {
  Kernel& kernel = editor.kernel;
  ShowEditorMenus(editor);
  kernel.SelectMenuItem(editor.unit.inches ? kInchItem : kMillimetreItem);
  const int text_size = kernel.GetParameter(kParamSymbolEditorSettings.text_size);
  kernel.SelectMenuItem({kTextSizeMenu, kItemAboveTextSizes - text_size});
  // Both form menus start with the cursor forms, whatever was chosen in an earlier session.
  kernel.SelectMenuItem({kOutlineFormMenu, kCursorFormsItem});
  kernel.SelectMenuItem({kConductorFormMenu, kCursorFormsItem});
}

}  // namespace

bool IsDirectEdit(Kernel& kernel) { return kernel.GetParameter(kParamSymbolEditReturn) != 0; }

void SetUpMenus(SymbolEditor& editor, const Symbol& symbol) {
  Kernel& kernel = editor.kernel;
  MarkChoices(editor);

  // Whoever asked for it, any other symbol is edited the normal way.
  if (!IsAirgapGroup(symbol.id) && !IsNotesSymbol(symbol.id)) {
    // Must come before IsDirectEdit is asked below, since that reads this same parameter.
    // ExitEditor asks it too, and so will take the library way out for such a symbol.
    kernel.SetParameter(kParamSymbolEditReturn, 0);
  }
  const Mode mode = IsDirectEdit(kernel) ? FitToDirectEdit(kernel, symbol.id)
                                         : FitToLibrarySymbol(editor, symbol);
  ShowModeMenu(editor, MenuOf(mode));
  OpenModeMenu(editor, mode);
}

void OpenModeMenu(SymbolEditor& editor, Mode mode) {
  // There are four modes but only two edit modes here: main, pads and outlines all count as
  // outlines.
  editor.mode = mode == Mode::kConductors ? EditMode::kConductors : EditMode::kOutlines;
  editor.kernel.OpenMenu(MenuOf(mode));
}

// Each edit mode has its own form menu, so outlines can be typed while conductors are drawn by
// cursor.
bool UsesTypedForms(SymbolEditor& editor) {
  const int menu = editor.mode == EditMode::kConductors ? kConductorFormMenu : kOutlineFormMenu;
  return editor.kernel.SelectedItem(menu) == kTypedFormsItem;
}

void ChooseUnit(SymbolEditor& editor, const Event& event) {
  editor.unit.inches = event.Is(kInchItem);
  // Stored as 0 for inches and 1 for the other unit.
  editor.kernel.SetParameter(kParamSymbolUnits, editor.unit.inches ? 0 : 1);
  editor.kernel.CloseMenu();
  editor.ReportMemory();
}

void ChooseTextSize(SymbolEditor& editor, const Event& event) {
  editor.kernel.SetParameter(kParamSymbolEditorSettings.text_size, event.value);
  editor.kernel.CloseMenu();
}

void ChooseVisibility(SymbolEditor& editor, const Event& event) {
  // Any item other than the one for shown hides the symbol.
  editor.kernel.SetSymbolFlags(editor.symbol, SetBitsIf(!event.Is(kShownItem), kSymbolHidden));
  editor.RedrawScreen();
  editor.kernel.CloseMenu();
  editor.ReportMemory();
}

}  // namespace etchwork::library::sirmak
