// What the commands of the grid router share: its settings, its counters, and the grid of 50-mil
// cells that the routing module holds for it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editing/grid_router/menus.h"
#include "editing/grid_router/settings.h"
#include "kernel/routing_grid.h"
#include "modules/cursor_control.h"
#include "modules/frame.h"

namespace etchwork::editing::grid_router {

inline constexpr int kPitch = 50;  // Mils from one cell to the next.

// What the grid was last prepared for.
struct Preparation {
  LayerPair pair;
  bool window = false;
  int width = 0;  // Of the widest track, which the clearances around the copper are made for.

  bool operator==(const Preparation& other) const {
    return pair.first == other.pair.first && pair.second == other.pair.second &&
           pair.vias == other.pair.vias && window == other.window && width == other.width &&
           (pair.mode == Mode::kMemory) == (other.pair.mode == Mode::kMemory);
  }
};

// How board coordinates map onto cells: the lower left corner falls into cell 1.
struct CellFrame {
  Point offset;
  Point size;  // Inner cells.

  Point CellOf(Point at) const;
  Point PlaceOf(Point cell) const;
};

// The frame over a box of the board.
CellFrame FrameOver(const Box& extent);

struct Counts {
  int total = 0;
  int routed = 0;
};

class GridRouter {
 public:
  explicit GridRouter(Frame& program_frame);

  Frame& frame;
  Kernel& kernel;
  Dialogue& dialogue;
  CursorControl cursor;
  RoutingGridCalls grid;

  RouterSettings settings;
  Counts counts;
  std::optional<Preparation> prepared;
  CellFrame cells;
  int preference = 0;  // 1 when the pins mostly run in rows.
  bool failed_in_run = false;
  // The last command's verdict, shown again after the screen is redrawn, until the next command.
  std::string verdict;

  Point CellOf(Point at) const { return cells.CellOf(at); }
  Point PlaceOf(Point cell) const { return cells.PlaceOf(cell); }

  int Failed();
  std::string CountsText();                 // " ROUTED n FAILED n"
  void Announce(std::string_view verdict);  // With the counts.
  void Conclude(std::string_view text);
  bool BreakPressed();
  int Width(Mode mode);
  std::string LayerName(Layer layer);
  const std::array<bool, kLayerCount>& Layers(Mode mode) const {
    return settings.layers[static_cast<int>(mode)];
  }
};

}  // namespace etchwork::editing::grid_router
