// The layers, widths and text size that new elements get. They live in the parameter store, and so
// outlast the program.
#pragma once

#include <string>

#include "library/symbol_core/symbol_editor.h"

namespace etchwork::library {

inline constexpr int kWidthMenu = 25;  // On the schematic side: the draw style.
inline constexpr int kConductorLayerMenu = 101;
inline constexpr int kOutlineLayerMenu = 103;
inline constexpr int kTextLayerMenu = 105;

// The menus whose tools change what is drawn already.
inline constexpr int kSetWidthMenu = 29;
inline constexpr int kSetLayerMenu = 102;
inline constexpr int kSetTextLayerMenu = 104;

struct Style {
  Layer layer;
  int width;  // Of a text, its size.
};

Style OutlineStyle(SymbolEditor& editor);
Style StyleOfMode(SymbolEditor& editor);
Style TextStyle(SymbolEditor& editor);

// Of the board's table of sixteen, from 0.
int TraceWidth(Kernel& kernel, int index);

// Marks the settings in their menus and shows their layers.
void SaveEditorSettings(SymbolEditor& editor);

// Serves a choice in one of the four menus of settings, and closes it.
void ChooseSetting(SymbolEditor& editor, const Event& event);

// The first ten characters of that layer's caption.
std::string LayerTitle(Kernel& kernel, int menu, Layer layer);

// " WIDTH=" and the width in inches and in millimetres.
std::string WidthText(int mils);

}  // namespace etchwork::library
