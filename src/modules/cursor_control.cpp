/*
 * Serves the view, grid and display menus and the zoom keys while a program waits for a command.
 * Poll passes each event from the kernel through ViewKeyDispatch, which clears `ready` on those of
 * its own menus so that the caller does not act on them again. ServeMenu picks the handler. A
 * switch has its state both in a kernel parameter and in its menu's selected item; InitViewMenus
 * sets the items from the parameters.
 */
#include "modules/cursor_control.h"

#include <utility>

#include "modules/menu_items.h"

namespace etchwork {
namespace {

constexpr int kOptionMenu = 52;
constexpr int kDisplayMenu = 53;
constexpr int kTrueWidthMenu = 54;
constexpr int kConnectionsMenu = 55;
constexpr int kNetNodesMenu = 56;

constexpr std::pair<int, ByteParameter> kSwitchMenus[] = {
    {kOptionMenu, kParamDisplayToggles.option},
    {kTrueWidthMenu, kParamDisplayToggles.true_widths},
    {kConnectionsMenu, kParamDisplayToggles.connections},
    {kNetNodesMenu, kParamDisplayToggles.net_nodes},
};

constexpr int kNodeMarkerSize = 3;

// A new menu numbered between the two ends counts as one of these at once, and its events no
// longer reach the caller as ready.
bool IsOwnMenu(int menu) {
  return (menu >= kViewMenu && menu <= kNetNodesMenu) || menu == kLayerListMenu;
}

}  // namespace

void ToggleMenuItem(Frame& frame, const Event& event) {
  if (event.item == 0) return;
  // The layer comes from the event's value; the item only tells that something was picked.
  const Layer layer = LayerOf(event.value);
  frame.kernel.SetLayerShown(layer, !frame.kernel.GetLayerShown(layer).shown);
  frame.speaker.Tone(kWarningTone);
}

CursorControl::CursorControl(Frame& frame, const CursorOptions& options)
    : frame_(frame),
      kernel_(frame.kernel),
      options_(options),
      view_(frame, {.menu = kViewMenu, .layout_module = true}),
      grids_(frame, {.menu = kGridMenu,
                     .raster_prompt = "Raster size (.001 - 1.0 inch )- ",
                     .grid_prompt = "Grid value (.001 - 1.0 inch )- "}),
      delta_(frame, options.delta_units) {}

void CursorControl::InitViewMenus() {
  view_.RestoreZoom();
  grids_.ShowGridItems();
  for (const auto& [menu, parameter] : kSwitchMenus) {
    SelectValueItem(kernel_, menu, kernel_.GetParameter(parameter));
  }
}

Event CursorControl::Poll(const PollMode& mode) {
  Event event = kernel_.PollEvent(mode);
  ViewKeyDispatch(event);
  return event;
}

bool CursorControl::ViewKeyDispatch(Event& event) {
  // With zoom_keys off KeyZoom is not called at all.
  bool redrawn = options_.zoom_keys && view_.KeyZoom(event.at);
  delta_.ShowCursorDelta(event.at);

  // A command picked in the same poll as F3 is still the caller's to carry out.
  const bool own_menu = IsOwnMenu(event.menu);
  if (kernel_.function_key() == kF3) {
    view_.Redraw();
    redrawn = true;
  } else if (!own_menu) {
    return redrawn;
  } else if (event.ready && ServeMenu(event)) {
    redrawn = true;
  }

  // Reached after F3 and after any event of an own menu, ready or not. Serving it may have changed
  // the pen, so the overlay pen is taken again; the key is cleared, or F3 would redraw at the next
  // poll too.
  kernel_.Redraw(Pen::kOverlay);
  kernel_.StartMenuInput();
  kernel_.set_function_key(kNoFunctionKey);
  if (own_menu) event.ready = false;
  return redrawn;
}

bool CursorControl::ServeMenu(Event event) {
  if (event.menu == kViewMenu) return view_.ViewCommand(event);
  if (event.item == 0) return false;
  // The pick is turned into one in the menu that its value names, so that the cases below serve
  // both ways of switching.
  if (event.menu == kDisplayMenu) event = ToggleMenuPair(event);

  const bool on = event.item == kOnItem;
  switch (event.menu) {
    case kGridMenu:
      if (options_.grid_menu) grids_.GridCommand(event);
      return false;
    case kLayerListMenu:
      ToggleMenuItem(frame_, event);
      return false;
    case kTrueWidthMenu:
      SetDisplayOption(on);
      kernel_.CloseMenu();
      return true;
    case kConnectionsMenu:
    case kNetNodesMenu:
      SetNetDisplay(event.menu, on);
      kernel_.CloseMenu();
      return false;
    default:
      return false;
  }
}

Event CursorControl::ToggleMenuPair(const Event& event) {
  const int menu = event.value;
  // The opposite of the present state: a menu that is on gets kOffItem.
  const int item = IsSwitchedOn(kernel_, menu) ? kOffItem : kOnItem;
  kernel_.SelectMenuItem({menu, item});
  kernel_.RedrawMenuItem(event.Picked().Below());
  return {.ready = true, .menu = menu, .item = item, .at = event.at};
}

void CursorControl::SetDisplayOption(bool on) {
  // Set ahead of the redraw, which is to show the new setting.
  kernel_.SetParameter(kParamDisplayToggles.true_widths, on);
  view_.Redraw();
}

void CursorControl::SetNetDisplay(int menu, bool on) {
  // Switching off draws the same things again with the erase pen, so the view need not be redrawn,
  // and ServeMenu gives false for these two menus.
  kernel_.Redraw(on ? Pen::kDraw : Pen::kErase);
  if (menu == kConnectionsMenu) {
    kernel_.SetParameter(kParamDisplayToggles.connections, on);
    kernel_.DrawConnectionSet(kernel_.GetParameter(kParamNetDisplaySet));
  } else {
    kernel_.SetParameter(kParamDisplayToggles.net_nodes, on);
    kernel_.DrawNodeMarkers(NetId(kernel_.GetParameterWord(kParamEditedNet)), kWhite,
                            kNodeMarkerSize);
  }
}

}  // namespace etchwork
