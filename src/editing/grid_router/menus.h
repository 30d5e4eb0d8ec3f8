// The grid router's menus and items as its menu set holds them, and the route window's symbol.
#pragma once

#include "kernel/kernel.h"
#include "modules/menu_items.h"

namespace etchwork::editing::grid_router {

inline constexpr int kRouterMenu = 0;
inline constexpr int kSetupMenu = 1;
inline constexpr int kOptimiseMenu = 3;
inline constexpr int kQuitMenu = 4;
inline constexpr int kSignalViaMenu = 10;
inline constexpr int kSupplyViaMenu = 11;
inline constexpr int kSignalMenu = 12;
inline constexpr int kSupplyMenu = 13;
inline constexpr int kMemoryMenu = 14;
inline constexpr int kWindowMenu = 15;
inline constexpr int kSignalWidthMenu = 16;
inline constexpr int kMemoryWidthMenu = 18;
inline constexpr int kLayerNameMenu = 100;
inline constexpr int kSignalLayerMenu = 101;
inline constexpr int kMemoryLayerMenu = 103;
inline constexpr int kNewNetMenu = 81;
inline constexpr int kSelectPinItem = 18;  // Of the new net's menu: a click on the board.
inline constexpr int kWindowEditMenu = 82;

inline constexpr SymbolId kRouteWindow{-10012};
inline constexpr Layer kWindowLayer = LayerOf(15);
inline constexpr int kHidden = 128;

}  // namespace etchwork::editing::grid_router
