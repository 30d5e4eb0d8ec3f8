// What the commands of the grid router share: its settings, its counters, and the grid of 50-mil
// cells that the routing module holds for it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/routing_grid.h"
#include "modules/cursor_control.h"
#include "modules/frame.h"

namespace etchwork::editing::grid_router {

inline constexpr int kPitch = 50;  // Mils from one cell to the next.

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
inline constexpr int kWindowEditMenu = 82;
inline constexpr int kOnItem = 11;
inline constexpr int kOffItem = 10;

inline constexpr SymbolId kRouteWindow{-10012};
inline constexpr Layer kWindowLayer = LayerOf(15);
inline constexpr int kHidden = 128;

// The lists that a run leaves for the next one.
inline constexpr SlotId kNetListSlot{3000};
inline constexpr SlotId kDeferredSlot{9005};
inline constexpr SlotId kFailedSlot{9007};

enum class Mode { kSignal = 0, kSupply = 1, kMemory = 2 };

// A net's kind as the lists keep it.
inline constexpr int kSignalKind = 0;
inline constexpr int kSupplyKind = 1;

struct RouterSettings {
  bool signals = true;
  bool supplies = true;
  bool memory = true;
  bool window = false;
  bool signal_vias = true;
  bool supply_vias = true;
  std::array<int, 3> width_index = {2, 4, 2};  // By mode.
  // By mode, for layers 0 to 15.
  std::array<std::array<bool, kLayerCount>, 3> layers = [] {
    std::array<std::array<bool, kLayerCount>, 3> all{};
    for (auto& mode : all) {
      mode[LayerNumber(Layer::kComponent)] = true;
      mode[LayerNumber(Layer::kSolder)] = true;
    }
    return all;
  }();
};

struct LayerPair {
  Layer first{};
  Layer second{};
  bool vias = false;
  Mode mode = Mode::kSignal;

  bool single() const { return first == second; }
  std::optional<int> IndexOf(Layer layer) const;
  Layer LayerAt(int index) const { return index == 0 ? first : second; }
  int FirstMark() const;
  int SecondMark() const;
};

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

// grid_preparation.cpp
std::optional<Box> GridExtent(GridRouter& router);
bool CheckGridSize(GridRouter& router);  // Says why not.
void ShowSizeMessage(GridRouter& router);
void PrepareGrid(GridRouter& router, const LayerPair& pair);
void MarkTrace(GridRouter& router, TraceId trace, const LayerPair& pair);

// closures.cpp: closes the grid around the board's copper for the other nets.
void CloseAroundCopper(GridRouter& router, const LayerPair& pair, int width);

// lists.cpp
void BuildNetList(GridRouter& router);
void BuildFailedList(GridRouter& router);
void CountRoutedNodes(GridRouter& router);
void ShowRouteResult(GridRouter& router);
// Puts off a net of the net list, keeping its entry, unless it is put off already.
void DeferNet(GridRouter& router, const SlotElement& entry);
void TakeOutOfNetLists(GridRouter& router, NetId net);

// route_nets.cpp
struct NetResult {
  bool tried = false;
  bool failed = false;
  bool broken = false;
};
void RouteAll(GridRouter& router, bool stop_at_failure);
NetResult RouteNet(GridRouter& router, NetId net, const LayerPair& pair);
std::vector<Layer> EnabledLayers(GridRouter& router, Mode mode);
std::optional<LayerPair> NextLayerPair(std::vector<Layer>& layers, Mode mode, bool vias);
bool ViasAllowed(const GridRouter& router, Mode mode);

// new_net.cpp
void RouteNewNet(GridRouter& router);
void RouteOneNet(GridRouter& router, NetId net);

// navisket.cpp: a pick in one of the settings menus. False when the event is not one.
bool TakeSetting(GridRouter& router, const Event& event);

// optimise.cpp
void OptimiseTraces(GridRouter& router);

// route_window.cpp
void DefineRouteWindow(GridRouter& router);
void ShowRouteWindow(GridRouter& router);

}  // namespace etchwork::editing::grid_router
