/*
 * Writes the router's state into menu captions and reads the chosen track width back from a menu.
 * InitPanel sets the first captions and selections, and RefreshPanel recounts the status figures
 * from the tables and the board. Counts are gathered in PanelCounters and all go through
 * ShowCounters, so the derived figures (unrouted, completion, vias per 100 pins) cannot drift from
 * them. Item numbers tie this code to the layout of the menus.
 */
#include "router/screens/panel.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "platform/text.h"
#include "router/screens/console.h"

namespace etchwork::router {
namespace {

constexpr MenuItem kLayerDirectionCell{kSetupMenu, 10};
constexpr MenuItem kFirstSupplyWidth{kSupplyWidthMenu, 7};
constexpr MenuItem kFirstSignalWidth{kSignalWidthMenu, 4};
// In mils, the upper limit of what MenuTrackWidth returns.
constexpr int kWidestTrack = 255;

// The items of the status menu that hold values.
constexpr int kNetsToRouteItem = 17;
constexpr int kConnectionsItem = 15;
constexpr int kRoutedItem = 13;
constexpr int kCompletionItem = 11;
constexpr int kUnroutedItem = 9;
constexpr int kPinsItem = 7;
constexpr int kViasItem = 5;
constexpr int kViasPer100PinsItem = 3;

struct PanelCounters {
  int nets = 0;
  int connections = 0;
  int routed = 0;
  int pins = 0;
  int vias = 0;
};

std::string FixedText(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// Three of eight gives 3 * 12.5, shown as 37.50. A whole of zero gives 0.00 instead of a division
// by zero, as on a board without connections.
std::string PerHundred(int count, int whole) {
  return FixedText(whole == 0 ? 0 : count * (100.0 / whole), 2);
}

void ShowCounters(Kernel& kernel, const PanelCounters& counters) {
  const auto show = [&kernel](int item, const std::string& text) {
    kernel.SetCaption({kStatusMenu, item}, CenterInCell(text));
  };
  show(kNetsToRouteItem, std::to_string(counters.nets));
  show(kConnectionsItem, std::to_string(counters.connections));
  show(kRoutedItem, std::to_string(counters.routed));
  show(kCompletionItem, PerHundred(counters.routed, counters.connections) + " %");
  show(kPinsItem, std::to_string(counters.pins));
  show(kUnroutedItem, std::to_string(counters.connections - counters.routed));
  show(kViasItem, std::to_string(counters.vias));
  show(kViasPer100PinsItem, PerHundred(counters.vias, counters.pins));
}

void ShowLayerDirection(Kernel& kernel, bool first_layer_vertical) {
  kernel.SetCaption(kLayerDirectionCell, first_layer_vertical ? " VERTICAL" : "HORIZONTAL");
}

}  // namespace

// Item k + 1 of a width menu stands for element k of the board's widths.
void InitPanel(Kernel& kernel) {
  // Does not ask the field, so the caption is right only if the vertical layer is not the
  // component layer at this point.
  ShowLayerDirection(kernel, false);

  // Incremented before use, so the first width goes to item 2. A width of 12 mils reads 0.012"
  // there.
  int item = 1;
  for (const SlotElement& width : kernel.SlotElements(kTraceWidthSlot)) {
    const double inches = static_cast<double>(width.c) / kMilsPerInch;
    kernel.SetCaption({kSupplyWidthMenu, ++item}, FixedText(inches, 3) + '"');
  }
  // Both menus get a selected item, so that MenuTrackWidth has one to read before the user picks
  // any.
  kernel.SelectMenuItem(kFirstSignalWidth);
  kernel.SelectMenuItem(kFirstSupplyWidth);
  ShowCounters(kernel, {});
}

void RefreshPanel(Kernel& kernel, const Tables& tables) {
  PanelCounters counters{.pins = tables.pin_count, .vias = kernel.CountVias()};
  for (const auto& [id, net] : tables.nets) {
    ++counters.nets;
    // A tree over five pins has four connections.
    counters.connections += net.NodeCount() - 1;
    counters.routed += net.RoutedConnections();
  }
  ShowCounters(kernel, counters);
}

void ToggleLayerDirection(Kernel& kernel, RoutingField& field) {
  field.SwapFieldLayers();
  // Read back from the field after the swap, so that the caption follows the field and not a state
  // of its own.
  ShowLayerDirection(kernel, field.Ver() == Layer::kComponent);
  kernel.RedrawMenuItem(kLayerDirectionCell);
}

int MenuTrackWidth(Kernel& kernel, int menu) {
  // Takes back the offset of the menu: item 7, selected at the start for supply nets, asks for
  // element 6. Without such an element the width is 0.
  const auto width = kernel.GetSlotElement(kTraceWidthSlot, kernel.SelectedItem(menu) - 1);
  return width ? std::clamp(width->c, 0, kWidestTrack) : 0;
}

std::string CenterInCell(std::string_view text) {
  constexpr int kCellWidth = 10;
  // An odd remainder goes to the right: five characters get two blanks before them.
  return Blanks((kCellWidth - static_cast<int>(text.size())) / 2) + std::string(text);
}

}  // namespace etchwork::router
