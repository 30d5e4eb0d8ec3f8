// The symbol editor's menus: their numbers, how they are fitted to the symbol at hand, and the
// small ones that only hold a choice.
#pragma once

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library::sirmak {

inline constexpr int kMainMenu = 20;
inline constexpr int kUnitMenu = 9;
inline constexpr int kTextSizeMenu = 33;
inline constexpr int kVisibilityMenu = 99;
inline constexpr int kStyleMenu = 27;
inline constexpr int kSetTextSizeMenu = 32;

inline constexpr int kOutlineMenu = 30;
inline constexpr int kOutlineDrawMenu = 42;
inline constexpr int kOutlineModifyMenu = 34;
inline constexpr int kOutlineCopyMenu = 17;

inline constexpr int kConductorMenu = 36;
inline constexpr int kConductorDrawMenu = 47;
inline constexpr int kConductorModifyMenu = 38;
inline constexpr int kConductorCopyMenu = 14;
inline constexpr int kConnectionMenu = 6;

inline constexpr int kPadMenu = 31;
inline constexpr int kPadCopyMenu = 19;
inline constexpr int kPadDataMenu = 23;
inline constexpr int kPolylineMenu = 35;

inline constexpr MenuItem kToConductorsItem{kOutlineMenu, 10};
inline constexpr MenuItem kToOutlinesItem{kConductorMenu, 10};
inline constexpr MenuItem kConductorArcItem{kConductorDrawMenu, 11};
inline constexpr MenuItem kTangentArcsItem{kConductorDrawMenu, 10};

// The values of ParamBlockCommand, in which the mode outlasts a visit to another program.
enum class Mode { kMain, kPads, kOutlines, kConductors };

// Whether another program has sent one of the board's own symbols here.
bool IsDirectEdit(Kernel& kernel);

// At the start. Leaves the menu of the first mode current.
void SetUpMenus(SymbolEditor& editor, const Symbol& symbol);
void OpenModeMenu(SymbolEditor& editor, Mode mode);

// Whether the draw menu of the edit mode is set to its typed forms.
bool UsesTypedForms(SymbolEditor& editor);

void ChooseUnit(SymbolEditor& editor, const Event& event);
void ChooseTextSize(SymbolEditor& editor, const Event& event);
void ChooseVisibility(SymbolEditor& editor, const Event& event);

}  // namespace etchwork::library::sirmak
